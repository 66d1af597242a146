/* Results that must be computed into one fixed register (returned values,
   the dividend of a division, the operand of an unsigned multiplication,
   a shift by a variable count) while a later operand of the same
   instruction already sits in that register. */
int putchar(int c);

static void printi(int i) {
  char buf[12];
  int n = 0;
  unsigned u = i < 0 ? 0u - (unsigned)i : (unsigned)i;
  if (i < 0)
    putchar('-');
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n > 0)
    putchar(buf[--n]);
  putchar(' ');
}

static void printu(unsigned u) {
  char buf[12];
  int n = 0;
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n > 0)
    putchar(buf[--n]);
  putchar(' ');
}

int tenth_off(int x) { return x - x / 10; }
unsigned hi_bits(unsigned x, int n) { return x ^ (x >> n); }
unsigned mad(unsigned a, unsigned b, unsigned c) { return a - b * c; }
int andq(int a, int b, int c) { return a & (b / c); }
int shl(int a, int b, int c) { return a - (b << c); }
int modsub(int a, int b) { return a - a % b; }
unsigned uquo(unsigned a, unsigned b) { return a | (a / b); }
int id(int x) { return x; }
int callsub(int a) { return a - id(a + 1); }
int callshift(int a, int n) { return (a + 3) >> id(n); }
int divcall(int a, int b) { return (a * id(b)) / id(b - 1); }

struct comp { int h, v, scaled; };
struct info { int pad, min_scaled, maxh; };
int scale(struct info *ci, struct comp *c) {
  int h_in = (c->h * c->scaled) / ci->min_scaled,
      v_in = (c->v * c->scaled) / ci->min_scaled;
  return h_in * 10000 + v_in * 100 + ci->maxh;
}
int scale2(struct info *ci, struct comp *c) {
  return (c->h * id(c->scaled)) / ci->min_scaled % (c->v + 1) -
         (c->v * c->scaled) % id(ci->maxh);
}

/* Every operator that pins its result, nested inside the others. */
int nest(int a, int b, int c, int d) {
  return (a - (b / c) * (d % c)) ^ ((a << (c & 7)) - (b >> (d & 7))) -
         (a / (id(b) | 1)) % (c + 1);
}
unsigned unest(unsigned a, unsigned b, unsigned c) {
  return a - (b * c) / (a % 7 + 1) + ((a >> (c & 15)) ^ (b << (a & 7))) *
         (c - b * a);
}

int main(void) {
  struct comp c;
  struct info ci;
  int i;
  c.h = 3; c.v = 5; c.scaled = 7;
  ci.pad = 0; ci.min_scaled = 1; ci.maxh = 9;
  printi(tenth_off(100));
  printu(hi_bits(6, 1));
  printu(mad(100, 3, 4));
  printi(andq(7, 12, 4));
  printi(shl(100, 3, 2));
  printi(modsub(47, 10));
  printu(uquo(96, 5));
  printi(callsub(9));
  printi(callshift(-64, 2));
  printi(divcall(7, 6));
  printi(scale(&ci, &c));
  printi(scale2(&ci, &c));
  putchar('\n');
  for (i = 1; i < 40; i += 3) {
    printi(nest(i * 37, i * 5 - 60, i % 9 + 1, i * 3));
    printu(unest(i * 9u + 1, i * 1001u, i));
    printi(tenth_off(i * -91));
    putchar('\n');
  }
  return 0;
}
