// The back-end interface record, the target table and the bound target IR.
#ifndef CC_TARGET_H
#define CC_TARGET_H

#include "sym.h"

struct Node;

enum { CODESEG = 1, BSSSEG, DATASEG, LITSEG };

struct TypeMetric {
  unsigned char size, align, outofline;
};

// Frame state a native back end saves at block entry and restores at exit.
struct BlockEnv {
  int offset;
  unsigned freemask[2];
};

// The code generator's part of a native target's record.
struct CodeGenInterface {
  unsigned char max_unaligned_load;
  Symbol *(*rmap)(int kind);
  void (*blkfetch)(int size, int offset, int reg, int tmp);
  void (*blkstore)(int size, int offset, int reg, int tmp);
  void (*blkloop)(int dreg, int doffset, int sreg, int soffset, int size,
                  int tmps[]);
  void (*_label)(Node *p);
  int (*_rule)(void *state, int goalnt);
  const short *const *_kidnts;
  void (*_kids)(Node *p, int rule, Node *kids[]);
  const char *const *_ruletext;
  const char *const *_ruletemplate;
  const char *_ruleisinstr;
  const char *const *_ntnametab;
  void (*emitspecial)(Node *p);
  void (*doarg)(Node *p);
  void (*targetreg)(Node *p);
  void (*clobberregs)(Node *p);
  // For each rule, the length of its _kidnts list; null: counted there.
  const unsigned char *_kidcount;
  // markcover and emittemplate compiled for the matcher's rules; null:
  // the code generator walks the matcher's tables.
  void (*_cover)(Node *p, int nt);
  void (*_emit)(Node *p, int nt);
};

struct BackEndInterface {
  TypeMetric charmetric, shortmetric, intmetric, longmetric, longlongmetric,
      floatmetric, doublemetric, longdoublemetric, ptrmetric, structmetric;
  unsigned little_endian : 1;
  unsigned mulops_calls : 1;
  unsigned wants_callb : 1;
  unsigned wants_argb : 1;
  unsigned left_to_right : 1;
  unsigned wants_dag : 1;
  unsigned unsigned_char : 1;
  void (*address)(Symbol *q, Symbol *p, long n);
  void (*blockbeg)(BlockEnv *env);
  void (*blockend)(BlockEnv *env);
  void (*defaddress)(Symbol *p);
  void (*defconst)(int op, int size, Value v);
  void (*defstring)(int len, const char *s);
  void (*namesymbol)(Symbol *p);
  void (*emitforest)(Node *forest);
  void (*export_)(Symbol *p);  // "export" is reserved in C++
  void (*function)(Symbol *f, Symbol *caller[], Symbol *callee[], int ncalls);
  Node *(*genforest)(Node *forest);
  void (*global)(Symbol *p);
  void (*import)(Symbol *p);
  void (*local)(Symbol *p);
  void (*progbeg)(int argc, char *argv[]);
  void (*progend)();
  void (*segment)(int s);
  void (*space)(int n);
  void (*dbgblock)(int brace, int level, Symbol *locals[]);
  void (*dbgend)(SourceLocation *end, Symbol *first, SourceLocation *uses[],
                 Symbol *used[], void *unused);
  void (*dbgfuncend)(Symbol *f, int line);
  void (*dbginit)(const char *mainfile, int argc, char *argv[]);
  void (*dbgline)(SourceLocation *loc);
  void (*dbgsym)(Symbol *p);
  void (*dbgtype)(Symbol *p);
  CodeGenInterface x;
  // The dialect of the Windows compilers, which the platform's headers are
  // written in: __stdcall functions, a typedef repeated with its type, and
  // bit fields of every integer type as wide as int.
  bool windows_c = false;
};

struct TargetBinding {
  const char *name;
  BackEndInterface *ir;
};

extern BackEndInterface *IR;
extern TargetBinding targets[];

// The records, in table order; each lives in its target's module.
extern BackEndInterface alphaIR;
extern BackEndInterface mipsIR;
// The sparc records: SunOS and Solaris assembler dialects.
extern BackEndInterface sparcsunIR, sparcsolarisIR;
// The x86 records; x86/linux borrows several operations from x86/win32.
extern BackEndInterface x86win32IR, x86linuxIR;
// symbolicIR serves both symbolic and symbolic/irix.
extern BackEndInterface symbolicIR, symbolicosfIR;
extern BackEndInterface bytecodeIR;
extern BackEndInterface nullIR;

#endif
