# 1 "weights.c"
/* -a reads prof.out: each point's count divided by the function's calls
   becomes the weight of the references that follow (a: 1 + 2*0.9 + 1,
   b: 1 + 2*0.1 + 1, and b no longer gets a register).  g is not in the
   profile, which ends its use for the rest of the unit: h, which is in
   it, keeps the loop and if weights. */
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
