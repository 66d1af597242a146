/* Comma chains: each left operand is trimmed to its side effects, and the
   warning about an elided expression is given once per chain, not after a
   void operand. */
void f(void);
int g(void);
int a, b, x;
int h1(void) { return (f(), 3 + 4, x); }
int h2(void) { return (g(), 3 + 4, x); }
int h3(void) { return (f(), a = 1, 3 + 4, x); }
int h4(void) { return (a = 1, b = 2, 3 + 4, x); }
int h5(void) { return (a = 1, f(), b = 2, a + b, x); }
int h6(void) { return (a++, b++, a++, (void)0, x + 1, a); }
int h7(void) { return (a ? f() : f(), a = 2, x, a); }
int h8(void) { return (a && g(), b = 3, g(), x * 2, b); }
int h9(void) { return ((a = 1, b = 2), (x = 3, a), b, x); }
void h10(void) { a = 1, b = 2, x = 3, f(), a + 1; }
int h11(int *p) { return (*p++, p[1]++, *p); }
