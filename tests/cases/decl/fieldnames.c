/* Member names are looked up through an index: repeated names are
   reported once per earlier member of the name, unnamed members lend
   names through any depth, and a tag redefined inside its own definition
   keeps one field list. */
struct thrice { int a; char a; long a; int b; } t1;
struct deep { int x; struct { int y; union { int z; struct { int w; }; }; }; int w; } d1;
struct gap { int p : 3; int : 5; int q; int p; } g1;
struct self { int s; struct self { int u; } in; int u; int s; } s1;
struct after { int : 2; struct { int k; }; int k; } a1;
int use(struct deep *p, struct gap *g) { return p->w + p->z + p->y + g->q + g->p + t1.b + t1.a; }
int nope(struct deep *p) { return p->v; }
