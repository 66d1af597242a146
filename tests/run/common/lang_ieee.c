/* Comparisons with NaN in every context (value, !, if, ||, while), signed
   zeros and infinities. */
#include <stdio.h>

/* Creates NaN, infinities and negative zero by run-time arithmetic on volatile operands and prints
   how comparisons treat them. A wrongly inverted comparison would show, since with NaN the
   negation of "less" is not "greater or equal". */
static volatile double zero = 0.0, one = 1.0;

static int sign(double d)
{
  /* Negative zero is not less than 0 but equals it, so the sign is read from one / d, which is
     minus infinity. */
  return d < 0 || (d == 0 && one / d < 0);
}

static void nan_compare(void)
{
  double n = zero / zero, x = 1.0;
  int i;
  float nf = (float)n;
  printf("%d %d %d %d %d %d\n", n == n, n != n, n < x, n > x, n <= x, n >= x);
  printf("%d %d %d %d\n", !(n == n), !(n < x), nf == nf, nf != nf);
  printf("%d %d\n", n == n ? 1 : 2, (n < x) + (n > x) * 2 + (n == x) * 4);
  if (n < x || n > x || n == x)
    printf("ordered?\n");
  else
    printf("unordered\n");
  if (!(n >= x))
    printf("not ge\n");
  while (n == n)
    break;
  /* n < x stays false, so i < 2 alone runs the loop twice. */
  for (i = 0; n < x || i < 2; i++)
    printf("for %d\n", i);
  printf("%d %d %d\n", n < x && 1, n >= x || 0, x > n ? 5 : 6);
  printf("%d %d %d %d\n", nf < 1.0f, nf >= 1.0f, !(nf <= 1.0f), !(nf > 1.0f));
  if (!(nf < 2.0f) && !(nf >= 2.0f))
    printf("float unordered\n");
  do
    i++;
  while (!(n > x) && i < 5);
  printf("%d\n", i);
}

static void zeros_and_infinities(void)
{
  double pz = 0.0, nz = -zero, inf = one / zero, ninf = -one / zero;
  printf("%d %d %d %d\n", pz == nz, sign(pz), sign(nz), sign(-pz));
  printf("%d %d %d\n", sign(nz * 3), sign(pz * -1), sign(nz + nz));
  /* Equal zeros subtract to positive zero, but -0 - +0 stays negative. */
  printf("%d %d %d\n", sign(pz - pz), sign(nz - pz), sign(-(pz - pz)));
  /* Infinity times zero is NaN, which differs even from itself, so this prints 0. */
  printf("%g %g %g %g\n", inf, ninf, inf * 0 == inf * 0 ? 1.0 : 0.0, -inf);
  printf("%d %d %d %d\n", inf > 1e308, ninf < -1e308, inf == inf + 1, inf - inf == 0);
  printf("%g %g\n", 1 / inf, -1 / inf);
  printf("%d %d\n", sign(1 / ninf), sign(one / inf));
  pz = 1e300;
  printf("%g %g\n", pz * 10, -pz * pz);
}

int main(void)
{
  nan_compare();
  zeros_and_infinities();
  return 0;
}
