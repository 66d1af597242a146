// The null target: runs the whole front end and writes nothing.
#include "target.h"

static void nulladdress(Symbol *, Symbol *, long) {}
static void nullblock(BlockEnv *) {}
static void nullsym(Symbol *) {}
static void nulldefconst(int, int, Value) {}
static void nulldefstring(int, const char *) {}
static void nullforest(Node *) {}
static void nullfunction(Symbol *, Symbol *[], Symbol *[], int) {}
static Node *nullgen(Node *p) { return p; }
static void nullprogbeg(int, char *[]) {}
static void nullprogend() {}
static void nullint(int) {}
static void nulldbgblock(int, int, Symbol *[]) {}
static void nulldbgend(SourceLocation *, Symbol *, SourceLocation *[],
                       Symbol *[], void *) {}
static void nulldbgfuncend(Symbol *, int) {}
static void nulldbginit(const char *, int, char *[]) {}
static void nulldbgline(SourceLocation *) {}

BackEndInterface nullIR = {
    {1, 1, 0}, {2, 2, 0}, {4, 4, 0}, {8, 8, 1}, {8, 8, 1},
    {4, 4, 1}, {8, 8, 1}, {16, 16, 1}, {4, 4, 0}, {0, 4, 0},
    1, 0, 0, 0, 1, 0, 0,
    nulladdress,   // address
    nullblock,     // blockbeg
    nullblock,     // blockend
    nullsym,       // defaddress
    nulldefconst,  // defconst
    nulldefstring, // defstring
    nullsym,       // namesymbol
    nullforest,    // emitforest
    nullsym,       // export
    nullfunction,  // function
    nullgen,       // genforest
    nullsym,       // global
    nullsym,       // import
    nullsym,       // local
    nullprogbeg,   // progbeg
    nullprogend,   // progend
    nullint,       // segment
    nullint,       // space
    nulldbgblock,  // dbgblock
    nulldbgend,    // dbgend
    nulldbgfuncend,// dbgfuncend
    nulldbginit,   // dbginit
    nulldbgline,   // dbgline
    nullsym,       // dbgsym
    nullsym,       // dbgtype
    {},  // no code generator
};
