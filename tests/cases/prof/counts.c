# 1 "counts.c"
/* -b: a descriptor per function chained to the previous one, _prologue at
   entry and _epilogue at each return, a call-site record set in _caller
   after the callee expression, a counter per execution point including the
   operands of ?: and &&, none inside an array-size constant, and the
   tables at the end. */
int g(int);
int (*fp)(int);
int first(int n) {
  int a[1 ? 2 : 3];
  a[0] = n && g(n);
  return n ? (*fp)(a[0]) : 0;
}
void second(void) { first(1); }
