/* Objects too big for a frame whose offsets are counted in an int: the
   locals of one function, its parameters, and the arguments of one call
   each get an error, where the offsets once overflowed. */
struct big { char a[1500000000]; };
struct big g;
int f(void) { char a[1500000000]; char b[1500000000]; return a[0] + b[0]; }
int sequential(void) { { char a[1500000000]; a[0] = 1; } { char b[1500000000]; return b[0]; } }
int k(struct big, struct big);
int call(void) { return k(g, g); }
int params(struct big s, struct big t) { return s.a[0] + t.a[0]; }
int fine(int n) { return n; }
