/* A typedef name used as a value is an error; the members of that
   "object" are still looked up, and nothing is placed for it. */
typedef struct s s;
struct s { int a; int b; struct { int a; int b; } m; };
void f(void) { ; s s; s.m.b; }
int h(void) { return s.m.b + (&s)->a + *(&s.b + 1); }
void k(void) { typedef struct s t; t.m.b = 2; (&t)[1].b = 3; }
