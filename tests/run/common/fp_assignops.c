/* Compound assignment between integer and floating operands (the integer
   converted to floating, the result converted back to the integer's own
   type), increments of floating lvalues, conditional expressions mixing
   float and double, and floating values in tests of every kind. */
#include <stdio.h>

/* Holds one member of each tested type; compound works on it through a pointer in two rounds, the
   second starting from what the first left. The remaining functions print independent checks of
   increments, conditionals and truth tests. */
struct rec { char c; unsigned char uc; short s; unsigned short us; int i;
             unsigned u; long l; float f; double d; };

static volatile double nanv, zero = 0.0;

static void compound(struct rec *r, double x, float y)
{
  r->c += x; r->uc *= y; r->s -= x * 100; r->us /= y;
  r->i *= x; r->u += x * 1000; r->l -= x; r->f += x; r->d *= y;
  printf("%d %u %d %u %d %u %ld %.9g %.17g\n", r->c, r->uc, r->s, r->us, r->i,
         r->u, r->l, (double)r->f, r->d);
  r->c /= 0.5f; r->uc -= 0.75; r->s *= -y; r->us += 0.5; r->i /= -x;
  r->u *= 0.75; r->l += y; r->f /= 3; r->d -= r->f;
  printf("%d %u %d %u %d %u %ld %.9g %.17g\n", r->c, r->uc, r->s, r->us, r->i,
         r->u, r->l, (double)r->f, r->d);
}

static void increments(void)
{
  float f = 0.5f, a[3];
  double d = -1.5, *p = &d;
  int k;
  a[0] = 1; a[1] = 2; a[2] = 16777216.0f;
  printf("%g", (double)f++);
  printf(" %g", (double)++f);
  printf(" %g", d--);
  printf(" %g\n", --d);
  printf("%g %g\n", (double)f, d);
  /* The last element is 2^24, where adding 1 to a float is a tie that rounds back, so it stays
     16777216. */
  for (k = 0; k < 3; k++)
    a[k]++;
  ++*p;
  (*p)++;
  printf("%.9g %.9g %.9g %g\n", (double)a[0], (double)a[1], (double)a[2], d);
}

static void choices(int k)
{
  float f = 1.0f / 3;
  double d = 1.0 / 3;
  /* Both arms convert to double, so with k nonzero r is the float third widened, not equal to d. */
  double r = k ? f : d;
  float g = k ? d : f;
  printf("%.17g %.9g %.17g %d\n", r, (double)g, k > 1 ? f * 3 : d * 3,
         (k ? f : d) == d);
}

static void tests(double x)
{
  float fx = (float)x;
  int n = 0;
  /* A NaN counts as true but fails the ordered tests, so n becomes 1 + 8 + 1000 = 1009. */
  if (x) n += 1;
  if (!x) n += 2;
  if (fx && x > 0) n += 4;
  if (x || nanv) n += 8;
  while (x > 0.25) { x /= 2; n += 16; }
  n += (x != x) * 1000;
  printf("%d %d %d %d\n", n, !fx, fx ? 1 : 0, x <= 0 ? -1 : x > 0);
}

int main(void)
{
  struct rec r;
  r.c = 10; r.uc = 200; r.s = -3000; r.us = 50000; r.i = -123456;
  r.u = 3000000000u; r.u -= 1000000000u; r.l = 77777; r.f = 0.1f; r.d = 1e10;
  compound(&r, 1.75, 0.5f);
  compound(&r, -2.25, 1.5f);
  increments();
  choices(0);
  choices(1);
  choices(2);
  /* Set before the calls below, since tests reads nanv in x || nanv. */
  nanv = zero / zero;
  tests(0.0);
  tests(-0.0);
  tests(3.0);
  tests(nanv);
  tests(-1e-300);
  return 0;
}
