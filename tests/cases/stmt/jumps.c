/* Places break, continue, goto and labels inside and outside loops, and statements after a return. */
int sink;
void f(int x) {
  break;
  continue;
  while (x) { break; continue; }
  goto;
  goto L1;
L1: ;
L1: ;
  goto missing;
  for (;;) { }
}
int g(int x) { return x; return x + 1; }
void h(void) { L: goto L; }
int k(int x) {
  switch (x) { case 1: return 1; default: return 2; }
  sink = x;
  return 0;
}
