/* Return statements with and without values, of a structure, of addresses of automatic and static
   objects, and on some paths of a function. */
struct S { int a; };
void v(void) { return 1; }
int w(void) { return; }
int y(void) { }
int z(void) { struct S s; s.a = 0; return s; }
int *loc(void) { int a; return &a; }
int *par(int p) { return &p; }
char *arr(void) { char buf[4]; return buf; }
int *ok(void) { static int st; return &st; }
void fine(int x) { if (x) return; }
int both(int x) { if (x) return 1; else return 2; }
int loops(int x) { for (;;) { if (x) return 1; } }
struct S fall(int x) { if (x) return; }
union U { int i; } none(void) { }
