/* Unnamed struct and union members lend their members to the enclosing
   type; -A warns about them, and their names must not clash. */
struct ok { int a; union { int b; float c; }; struct { char x, y; }; };
struct tagged { struct inner { int z; }; int y; };
struct clash1 { union { int a; }; int a; };
struct clash2 { int b; union { int b; }; };
int use(struct ok *p) { return p->a + p->b + p->x; }
