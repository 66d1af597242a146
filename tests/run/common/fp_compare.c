/* Every floating comparison operator, for float and double operands and
   for a constant operand on either side, on ordered and unordered pairs
   (NaN, infinities, signed zeros): its value, its use as a branch
   condition, negated, under && and ||, and in a conditional expression.
   Each line prints one bit per context. */
#include <stdio.h>

static volatile double vzero = 0.0;
static double vals[8];

#define CONTEXTS(T, OP, A, B) do { \
    T a = (T)(A), b = (T)(B); \
    int v = a OP b, br = 0, nb = 0, an = 0, orr = 0, ce; \
    if (a OP b) br = 1; \
    if (!(a OP b)) nb = 1; \
    if (a OP b && v >= 0) an = 1; \
    if (v < 0 || a OP b) orr = 1; \
    ce = a OP b ? 1 : 0; \
    printf("%d%d%d%d%d%d", v, br, nb, an, orr, ce); \
  } while (0)

#define ALLOPS(T, A, B) do { \
    CONTEXTS(T, <, A, B); CONTEXTS(T, <=, A, B); CONTEXTS(T, >, A, B); \
    CONTEXTS(T, >=, A, B); CONTEXTS(T, ==, A, B); CONTEXTS(T, !=, A, B); \
  } while (0)

static void constants(double x)
{
  float f = (float)x;
  printf(" %d%d%d%d%d%d", x < 1.0, 1.0 < x, x >= 0, 0 >= x, x == 1, 1 != x);
  printf("%d%d%d%d%d%d", f < 1.0f, 1.0f < f, f >= 0, 0 >= f, f == 1, 1 != f);
  printf("%d%d%d\n", !x, !f, x ? 1 : 0);
}

int main(void)
{
  int i, j;
  vals[0] = vzero / vzero; vals[1] = 1; vals[2] = 2; vals[3] = -vzero;
  vals[4] = 0; vals[5] = 1 / vzero; vals[6] = -1 / vzero; vals[7] = -1.5;
  for (i = 0; i < 8; i++) {
    for (j = 0; j < 8; j++) {
      printf("%d %d ", i, j);
      ALLOPS(double, vals[i], vals[j]);
      printf(" ");
      ALLOPS(float, vals[i], vals[j]);
      printf("\n");
    }
    constants(vals[i]);
  }
  return 0;
}
