/* Shapes the forest builder lowers: bit-fields, short-circuit values,
   nested conditionals, post-increments, struct calls and arguments,
   volatile loads, out-of-line constants, switch tables and labels. */
struct bits { unsigned a:3, b:5; int s:4; unsigned w:32; int c; };
struct pair { int x, y; double d; };
volatile int vol;
int g, h, arr[10];
int *gp;
double dbl;
char *str = "a\"b\\\377";

struct pair makepair(int x, int y) {
  struct pair p;
  p.x = x;
  p.y = y;
  p.d = x * 2.5;
  return p;
}

int sumpair(struct pair p, struct pair q) { return p.x + q.y; }

int fields(struct bits *b, int v) {
  b->a = 0;
  /* Storing 0 needs only a mask and storing all ones only an OR, while the variable stored next
     needs both. */
  b->a = 7;
  b->b = v;
  b->s = -1;
  b->w = v;
  b->s++;
  return b->a + b->b + b->s + b->w;
}

int logic(int a, int b, int c) {
  int r = a && b || !c;
  r += a ? (b ? 1 : 2) : (c ? 3 : 4);
  if (a < b && (b > c || c == 0))
    r++;
  while (a-- > 0 && b)
    r *= r + 1;
  return r ? r : -r;
}

int incs(int *p, int i) {
  int x = i++;
  x += *p++;
  x += arr[i++] + arr[--i];
  gp = p++;
  return x + (g = h = i) + (g + h) * (g + h);
}

double floats(double x, float f) {
  dbl = x * 1.5 + f;
  /* -0.0 equals 0.0 but differs in its sign bit, so the constant must keep its sign. */
  if (x > 0.0)
    return -0.0;
  /* x != x is 1 for a NaN, so it cannot be folded to 0. */
  return dbl / (f + 2.0f) + (x != x);
}

int calls(void) {
  struct pair p, q;
  p = makepair(1, 2);
  /* sumpair gives 1 + 4 = 5 for q.x, and vol must be loaded twice. */
  q = makepair(sumpair(p, makepair(3, 4)), vol + vol);
  return sumpair(makepair(q.x, p.y), q) + makepair(5, 6).x;
}

int sw(int c, unsigned u) {
  switch (c) {
  case 1: return 10;
  case 2: return 20;
  case 5: return 50;
  /* 6 falls through into 7, while 100 skips the second switch. */
  case 6: c = 7;
  case 7: break;
  case 100: goto out;
  default: c = 0;
  }
  switch (u) {
  /* Of 0 to 4 only 2 gives 7; the others give 0. */
  case 0: case 1: case 2: case 3: case 4: u = u % 3 / 2 * 7; break;
  }
out:
  return c + u + vol;
}

long mixed(long l, unsigned long ul, short s, unsigned char uc) {
  char *cp = str;
  l = l << s | ul >> 3;
  /* uc is promoted to int before ~, so the result is negative and sets the high bits of l. */
  l ^= ~uc;
  ul = (unsigned long)cp + (cp - str);
  return l + ul + s / uc % 7;
}
