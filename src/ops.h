// The operator encoding shared by trees, DAG nodes, grammars and listings:
// type suffix in bits 0-3, generic operator index in bits 4-9, operand size
// from bit 10 up.
#ifndef CC_OPS_H
#define CC_OPS_H

#include "lex.h"

// Type suffixes equal the type-operator codes.
enum { F = FLOAT, I = INT, U = UNSIGNED, P = POINTER, V = VOID, B = STRUCT };

// Generic operators: index times 16.
enum {
  CNST = 1 << 4, ARG = 2 << 4, ASGN = 3 << 4, INDIR = 4 << 4,
  CVC = 5 << 4, CVD = 6 << 4, CVF = 7 << 4, CVI = 8 << 4, CVP = 9 << 4,
  CVS = 10 << 4, CVU = 11 << 4, NEG = 12 << 4, CALL = 13 << 4,
  LOAD = 14 << 4, RET = 15 << 4, ADDRG = 16 << 4, ADDRF = 17 << 4,
  ADDRL = 18 << 4, ADD = 19 << 4, SUB = 20 << 4, LSH = 21 << 4,
  MOD = 22 << 4, RSH = 23 << 4, BAND = 24 << 4, BCOM = 25 << 4,
  BOR = 26 << 4, BXOR = 27 << 4, DIV = 28 << 4, MUL = 29 << 4,
  EQ = 30 << 4, GE = 31 << 4, GT = 32 << 4, LE = 33 << 4, LT = 34 << 4,
  NE = 35 << 4, JUMP = 36 << 4, LABEL = 37 << 4, AND = 38 << 4,
  NOT = 39 << 4, OR = 40 << 4, COND = 41 << 4, RIGHT = 42 << 4,
  FIELD = 43 << 4, VREG = 44 << 4
};

inline int optype(int op) { return op & 0xF; }
inline int opindex(int op) { return (op >> 4) & 0x3F; }
inline int generic(int op) { return op & 0x3F0; }
inline int opsize(int op) { return op >> 10; }
// Sizes past 2^21 (of structs) wrap rather than overflow.
inline int withsize(int n) { return (int)((unsigned)n << 10); }
inline int opkind(int op) { return op & ~0x3F0; }
inline int typedop(int op) { return op & 0x3FF; }

#endif
