/* Type names used as values, after their errors. */
typedef struct { int a, b; } sv;
typedef int T;
int f(void) { return sv.b + T + *T + T[1] + (&T)[0]; }
int *g(void) { return &sv.b; }
