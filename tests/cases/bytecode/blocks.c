/* Frames: parameters and locals are numbered from 0 in their own areas;
   sibling blocks share space (8 and 12 bytes need 12), nested ones add up,
   and locals of the outermost block alone still count; an address plus a
   constant names the slot with its offset. */
int outer(char c, short s, int i) {
  int a, b;
  a = c + s + i;
  b = a;
  return b;
}
int siblings(void) {
  { int x[2]; x[0] = 1; }
  { int y[3]; y[1] = 2; }
  return 0;
}
int nested(void) {
  int x[2];
  x[0] = 0;
  { int y[3]; y[2] = x[1]; }
  return x[0];
}
int before(int p[]) { return p[-2]; }
