/* Mixes used and unused statics, parameters and locals with prototyped, old-style and
   parameterless declarations. */
static int unused;
static int unusedfn(void) { return 0; }
int params(int p, int q) { int l; int used = q; return used; }
int noproto();
int (*fp)();
int old(a) int a; { return a; }
static int undefstatic(void);
int callsundef(void) { return undefstatic(); }
int cond(void) { if (params) return 1; return 0; }
