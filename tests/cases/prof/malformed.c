# 1 "weights.c"
/* A format error stops the reading but keeps what was merged (90 more
   runs of the first arm of f: a weighs 1 + 2*9.9 + 1) and leaves the next
   -a to be tried.

   The lines are those of weights.c, which the profile files describe. */
int f(int n) {
  int a, b;
  a = 0;
  b = 0;
  if (n)
    a = a + 1;
  else
    b = b + 1;
  return a + b;
}
int g(int n) { return n; }
int h(int n) {
  int c;
  c = 0;
  if (n)
    c = c + 1;
  return c;
}
