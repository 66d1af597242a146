# 1 "weights.c"
/* A name glued to -a is read; a missing file is skipped and the next -a
   tried; once one was read, later -a options are ignored.  The counts of
   other.out swap the two arms of f (a: 1 + 2*0.1 + 1, b: 1 + 2*0.9 + 1);
   the lines are those of weights.c, which the profile files
   describe. */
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
