/* Instruction selection: in-place updates of a global, shifts by a constant
   and by a variable count in ecx, division and remainder, unsigned
   multiplication, a structure argument copied with rep movsb, floating
   comparisons and conversions, and a switch table. */
struct big { int a[5]; };
int g;
unsigned ug;
int take(struct big b);
int sel(int n) {
  switch (n) {
  case 1: return 10;
  case 2: return 20;
  case 5: return 50;
  }
  return 0;
}
int code(int a, int n, struct big b, double x) {
  g = g + 1;
  g += a;
  ug = ug * (unsigned)a;
  a = (a << 3) + (a >> n);
  a = a / n + a % n;
  if (x == 1.0 || x < 2.5)
    a += (int)x;
  return take(b) + a;
}
