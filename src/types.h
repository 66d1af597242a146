// Types: construction, comparison and printing.
#ifndef CC_TYPES_H
#define CC_TYPES_H

#include <cstdio>

#include "lex.h"
#include "sym.h"

// Back-end extension of a type (the stabs writer keeps its marks here).
struct TypeX {
  unsigned stabmarked : 1;
  unsigned stabprinted : 1;
  int stabno;
  void *spare[2];
};

// op is a type operator: FLOAT, INT, UNSIGNED, POINTER, VOID, STRUCT, UNION,
// FUNCTION, ARRAY, ENUM, or a qualifier CONST, VOLATILE, CONST + VOLATILE.
struct Type {
  int op;
  Type *type;  // pointee, element, return type, qualified type, enum's int
  int align;
  int size;
  union {
    Symbol *sym;  // basic type, pointer family, or tag
    struct {
      unsigned nonproto : 1;  // old-style declaration
      unsigned stdcall : 1;   // __stdcall: the callee pops its arguments
      Type **params;  // null-terminated; a trailing void means ", ..."
    } f;
  } u;
  TypeX x;
  Type *link;  // next type of the same cache bucket
  Type *pointer;  // the pointer to this type, once one is made
};

struct Field {
  const char *name;
  Type *type;
  int offset;
  short width;
  short lowbit;  // 1 + position of the lowest bit; 0 for ordinary members
  bool anonymous;  // an unnamed struct or union whose members are ours
  Field *next;
};

// The basic types, built by setuptypes from the bound target's metrics.
extern Type *chartype, *doubletype, *floattype, *inttype, *longdoubletype,
    *longtype, *longlongtype, *shorttype, *signedchartype, *unsignedchartype,
    *unsignedlongtype, *unsignedshorttype, *unsignedtype,
    *unsignedlonglongtype, *voidtype;
extern Type *voidptype;  // pointer to void
extern Type *funcptype;  // pointer to old-style function returning void
extern Type *charptype;  // pointer to char
extern Type *uptrtype;   // unsigned integer of pointer size
extern Type *sptrtype;   // signed integer of pointer size
extern Type *widechar;   // element of wide strings
// The width in bits of integer constants and their folding: 64 on a target
// whose long and pointers are 8 bytes, else 32.
extern int constbits;

// Type classes; qualifiers are looked through where it matters.
inline bool isqual(const Type *t) { return t->op >= CONST; }
inline Type *unqual(Type *t) { return isqual(t) ? t->type : t; }
inline const Type *unqual(const Type *t) { return isqual(t) ? t->type : t; }
inline bool isvolatile(const Type *t) {
  return t->op == VOLATILE || t->op == CONST + VOLATILE;
}
inline bool isconst(const Type *t) {
  return t->op == CONST || t->op == CONST + VOLATILE;
}
inline bool isarray(const Type *t) { return unqual(t)->op == ARRAY; }
inline bool isstruct(const Type *t) {
  return unqual(t)->op == STRUCT || unqual(t)->op == UNION;
}
inline bool isunion(const Type *t) { return unqual(t)->op == UNION; }
inline bool isfunc(const Type *t) { return unqual(t)->op == FUNCTION; }
inline bool isptr(const Type *t) { return unqual(t)->op == POINTER; }
inline bool isint(const Type *t) {
  return unqual(t)->op == INT || unqual(t)->op == UNSIGNED;
}
inline bool ischar(const Type *t) { return t->size == 1 && isint(t); }
inline bool isfloat(const Type *t) { return unqual(t)->op <= DOUBLE; }
inline bool isarith(const Type *t) { return unqual(t)->op <= UNSIGNED; }
inline bool isunsigned(const Type *t) { return unqual(t)->op == UNSIGNED; }
inline bool isenum(const Type *t) { return unqual(t)->op == ENUM; }
inline bool isscalar(const Type *t) {
  return unqual(t)->op <= POINTER || unqual(t)->op == ENUM;
}

void setuptypes(int argc, char *argv[]);
Type *interntype(int op, Type *ty, int size, int align, Symbol *sym);
Type *pointerto(Type *ty);
Type *pointee(Type *ty);
Type *arrayof(Type *ty, long long n, int align);
Type *arraytoptr(Type *ty);
Type *qualify(int op, Type *ty);
Type *functionof(Type *ty, Type **params, int nonproto);
Type *functype(Type *ret, ...);  // parameter types, then nullptr
Type *returntype(Type *ty);
bool isvarargs(Type *ty);
Type *newtag(int op, const char *tag);
Field *addfield(const char *name, Type *structtype, Type *fieldtype);
void renamefield(Type *structtype, Field *f, const char *name);
Field *fieldsof(Type *ty);
Field *findfield(const char *name, Type *ty);
bool hasfield(const char *name, Type *ty);  // without noting a use
// The unnamed struct or union member of ty that holds a member called name.
Field *anonymousholder(const char *name, Type *ty);
bool sametype(Type *t1, Type *t2, int ret);
Type *compositetype(Type *t1, Type *t2);
Type *argpromote(Type *ty);
Type *signedof(Type *ty);
int typesuffix(Type *ty);
// The operator suffix of each unqualified type operator; 0 for the codes
// that are no type's operator.
extern const unsigned char typesuffixes[CONST];
Type *basictype(int op, int size);
// v rounded to the precision of the floating type ty.
long double roundfloat(Type *ty, long double v);
bool allprototyped(Type *ty);
void droptypes(int level);
void typewords(Type *ty, FILE *stream);
const char *declstring(Type *ty, const char *name);
void declout(Symbol *p, Type *ty);
void protoout(Symbol *p, Symbol *params[]);

#endif
