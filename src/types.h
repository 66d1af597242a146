// Types: construction, comparison and printing.
#ifndef CC_TYPES_H
#define CC_TYPES_H

#include <cstdio>

#include "sym.h"

// Back-end extension of a type (the stabs writer keeps its marks here).
struct TypeX {
  int stabmarked : 1;
  int stabprinted : 1;
  int stabno;
  void *spare[2];
};

struct Type {
  int op;
  Type *type;
  int align;
  int size;
  union {
    Symbol *sym;
    struct {
      unsigned nonproto : 1;
      Type **params;
    } f;
  } u;
  TypeX x;
  Type *link;  // next type of the same cache bucket
};

struct Field {
  const char *name;
  Type *type;
  int offset;
  short width;
  short lowbit;
  Field *next;
};

extern Type *inttype;
extern Type *voidptype;  // pointer to void
extern Type *widechar;

void setuptypes(int argc, char *argv[]);
void typewords(Type *ty, FILE *stream);
Type *functionof(Type *ty, Type **params, int nonproto);

#endif
