/* Code shapes: a leaf without a window, a frame of more than 4095 bytes,
   the seventh argument word on the stack, floating parameters dumped from
   the in registers, a struct result, a variadic function, constants in and
   out of the immediate range, a block copy. */
struct rec { int a, b, c, d, e; };
int leaf(int a, int b) { return (a + 4091) * b - 100000 + (a == 0); }
int bigframe(void) { char buf[5000]; buf[10] = 1; return buf[10]; }
int seven(int a, int b, int c, int d, int e, int f, int g) { return a + g; }
int callseven(void) { return seven(1, 2, 3, 4, 5, 6, 7); }
double fparams(double x, float y) { return x * y; }
struct rec make(int k) { struct rec r; r.a = k; r.e = -k; return r; }
int usemake(void) { struct rec r; r = make(2); return r.e; }
int vsum(int n, ...) { return *(&n + 1); }
void copy(struct rec *p, struct rec *q) { *p = *q; }
