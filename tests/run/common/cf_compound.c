/* Compound assignments whose left operand is narrower than int, a bit
   field, floating, a pointer, or reached through an expression with a
   side effect (evaluated once): the operation is done in the promoted
   type and the result converted back; and the value of the assignment
   expression is the converted value. */
#include <stdio.h>

struct r { unsigned u5 : 5; int s6 : 6; unsigned char uc; short sh; };

static int counter;
static int *nextp(int *base) { counter++; return base + counter; }

int main(void)
{
  signed char sc = 100;
  unsigned char uc = 250;
  short s = 32000;
  unsigned short us = 65000;
  int i = 7;
  unsigned u = 5;
  long l = -3;
  float f = 1.5f;
  double d = 2.0;
  int arr[6] = {10, 20, 30, 40, 50, 60};
  int *p = arr;
  struct r rec, *rp = &rec;
  char text[] = "abcdef", *tp = text + 5;
  printf("%d ", sc += 27);
  printf("%d ", sc -= -1);
  printf("%d ", uc += 10);
  printf("%d ", uc -= 20);
  printf("%d ", uc *= 3);
  printf("%d ", uc >>= 1);
  printf("%d ", uc <<= 2);
  printf("%d\n", uc /= 3);
  printf("%d ", s += 1000);
  printf("%d ", s *= 2);
  printf("%d ", us += 1000);
  printf("%d\n", us *= us);
  printf("%d ", i *= 2.75);
  printf("%d ", i /= 0.5);
  printf("%d\n", i %= 4);
  printf("%u ", u -= 6);
  printf("%u ", u >>= 28);
  printf("%u\n", u ^= 0xf0u);
  printf("%ld ", l *= -5);
  printf("%ld ", l <<= 3);
  printf("%ld\n", l |= 0x100);
  printf("%.3f ", f += 1);
  printf("%.3f ", f *= i);
  printf("%.3f ", d /= f);
  printf("%.3f ", d += 3);
  printf("%.3f\n", d -= 0.125f);
  i = 3;
  f = 2.5f;
  i += f;
  printf("%d ", i);
  i -= 0.75;
  printf("%d ", i);
  u = 10;
  u *= 1.5;
  printf("%u\n", u);
  rec.u5 = 30;
  rec.s6 = -30;
  rec.uc = 200;
  rec.sh = 3;
  printf("%d ", rp->u5 += 5);
  printf("%d ", rp->s6 -= 5);
  printf("%d ", rp->s6 *= -1);
  printf("%d ", rp->uc += rp->uc);
  printf("%d ", rp->sh <<= 14);
  printf("%d %d %d %d\n", rec.u5, rec.s6, rec.uc, rec.sh);
  *nextp(arr) += 5;
  *nextp(arr) *= 2;
  nextp(arr)[1] -= 7;
  printf("%d %d %d %d %d %d %d\n", arr[0], arr[1], arr[2], arr[3], arr[4],
         arr[5], counter);
  p += 4;
  p -= 2;
  *p++ += 100;
  *--p -= 1;
  printf("%d %d\n", (int)(p - arr), *p);
  tp -= 3;
  *tp += 'A' - 'a';
  tp[-1] ^= 0x20;
  printf("%s\n", text);
  return 0;
}
