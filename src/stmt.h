// Statements and the function's code list.
#ifndef CC_STMT_H
#define CC_STMT_H

#include "sym.h"
#include "target.h"

struct Node;
struct Tree;

// Kinds of code-list entries.  Kinds below CODE_LABEL produce no
// instructions; reachability checks look past them.
enum {
  CODE_BLOCKBEG, CODE_BLOCKEND, CODE_LOCAL, CODE_ADDRESS, CODE_DEFPOINT,
  CODE_LABEL, CODE_START, CODE_GEN, CODE_JUMP, CODE_SWITCH
};

struct CodeEntry {
  int kind;
  CodeEntry *prev, *next;
  union {
    struct {
      int level;
      Symbol **locals;
      SymbolTable *identifiers, *types;
      BlockEnv x;  // the back end's state for the block
    } block;
    CodeEntry *begin;  // CODE_BLOCKEND: its CODE_BLOCKBEG
    Symbol *var;       // CODE_LOCAL
    struct {
      Symbol *sym, *base;
      long offset;
    } addr;  // CODE_ADDRESS
    struct {
      SourceLocation src;
      int point;
    } point;      // CODE_DEFPOINT
    Node *forest;  // CODE_LABEL, CODE_GEN, CODE_JUMP
    struct {
      Symbol *sym;     // selector
      Symbol *table;   // the jump table's static
      Symbol *deflab;  // default label
      int size;        // entries of the table with a case
      long long *values;  // ascending case values
      Symbol **labels; // their labels
    } swtch;  // CODE_SWITCH
  } u;
};

// One switch statement being parsed.  lab is the default label (defined at
// the end of the body when there is no default), lab + 1 the break target.
struct SwitchState {
  Symbol *sym;
  int lab;
  Symbol *deflab;
  int casecount, capacity;
  long long *casevalues;
  Symbol **caselabels;
};

extern CodeEntry codestart;
extern CodeEntry *codetail;
// What one use adds to a symbol's ref: scaled by loop nesting.
extern float refweight;

CodeEntry *appendcode(int kind);
int canreach(int kind);
void declarelocal(Symbol *p);
void markpoint(SourceLocation *loc);
void markline(SourceLocation *loc);
void placelabel(int lab);
void emitbranch(int lab);
void aliaslabel(Symbol *old, Symbol *dst);
int labelreaches(Symbol *l, Symbol *dst);
Node *jumpnode(int lab);
void parsestatement(int loop, SwitchState *swp, int lev);
Tree *conditionexpr(int tok);
void genreturn(Tree *e);
void genmissingreturn();
Symbol *returnedlocal(Tree *p);
// The next input character after blanks and line ends, or EOI.
int peekchar();

#endif
