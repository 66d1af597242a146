/* Sets prototypes, old-style definitions and repeated definitions side by side, so that a later
   declaration of a function meets an earlier one. */
struct S;
typedef int tf(void) { return 0; }
struct S inc(void) { }
int old1(a, b) int a; int c; { return a; }
int proto(int, long);
int proto(x, y) int x; short y; { return x; }
enum E { E0 };
int penum(enum E);
int penum(e) int e; { return e; }
int unnamed(int, char *p) { return p != 0; }
int undef(struct S s) { return 0; }
int once(void) { return 0; }
int once(void) { return 1; }
int jumps(void) { goto nowhere; goto nowhere; return 0; }
