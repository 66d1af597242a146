int a b;
int c;
struct S { int x int y; };
struct S s;
int f(int p { return p; }
int g(void) { return c; }
int h(void) { int v; v = (1 + ; return v; }
int k(void) { return 0; }
