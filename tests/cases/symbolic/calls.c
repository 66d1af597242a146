# 1 "calls.c"
/* Struct-valued calls pass the result address; sibling blocks share
   frame space; -v shows where each symbol was declared. */
struct s { int a; char c; };
struct s mk(int);
int use(struct s, int);
int f(int n) {
  struct s t;
  t = mk(n);
  {
    int i;
    i = use(mk(n + 1), t.a);
  }
  {
    char k = t.c;
    return k;
  }
}
