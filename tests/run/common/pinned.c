/* Results that must be computed into one fixed register (returned values,
   the dividend of a division, the operand of an unsigned multiplication,
   a shift by a variable count) while a later operand of the same
   instruction already sits in that register. */
#include "print.h"

/* Each value followed by a space. */
static void showi(int i) {
  printi(i);
  putchar(' ');
}

static void showu(unsigned u) {
  printu(u);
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

/* A remainder scaled by a call's result and subtracted from a constant:
   the constant sits in the register the remainder is computed in. */
int ga, gi, gj;
int remcall(void) { return 0 - (ga & gj + 1) % gi * gj * id(gi); }

int main(void) {
  struct comp c;
  struct info ci;
  int i;
  c.h = 3; c.v = 5; c.scaled = 7;
  ci.pad = 0; ci.min_scaled = 1; ci.maxh = 9;
  showi(tenth_off(100));
  showu(hi_bits(6, 1));
  showu(mad(100, 3, 4));
  showi(andq(7, 12, 4));
  showi(shl(100, 3, 2));
  showi(modsub(47, 10));
  showu(uquo(96, 5));
  showi(callsub(9));
  showi(callshift(-64, 2));
  showi(divcall(7, 6));
  showi(scale(&ci, &c));
  showi(scale2(&ci, &c));
  putchar('\n');
  for (i = 1; i < 40; i += 3) {
    showi(nest(i * 37, i * 5 - 60, i % 9 + 1, i * 3));
    showu(unest(i * 9u + 1, i * 1001u, i));
    showi(tenth_off(i * -91));
    ga = i * 13;
    gi = i % 5 + 1;
    gj = i - 7;
    showi(remcall());
    putchar('\n');
  }
  return 0;
}
