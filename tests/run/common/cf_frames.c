/* Frames beyond the reach of 16-bit offsets: locals and arrays past
   32 KB and past 64 KB (so that offsets from the stack pointer no longer
   fit an immediate), scalars placed beyond them, arguments read in such
   a frame, calls made from it with arguments on the stack, its address
   taken, and such a frame in a recursive function. */
#include <stdio.h>
#include <string.h>

static int sum7(int a, int b, int c, int d, int e, int f, int g)
{
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g;
}

static long mid(int n, double x)
{
  char big[40000];
  int i;
  long t = 0;
  double y = x;
  memset(big, n, sizeof big);
  for (i = 0; i < (int)sizeof big; i += 997)
    big[i] = (char)(i & 0x7f);
  for (i = 0; i < (int)sizeof big; i += 13)
    t += big[i];
  y += big[sizeof big - 1];
  return t + (long)y + sum7(big[0], big[1], big[39999], n, 5, 6, 7);
}

static double huge(int a, double b, int c, int d, int e, int f, int g)
{
  int before = a;
  double many[9000];
  char bytes[70000];
  int after = c;
  volatile char *vp = bytes;
  int i;
  for (i = 0; i < 9000; i++)
    many[i] = i * b;
  for (i = 0; i < 70000; i++)
    bytes[i] = (char)(i * 7);
  vp[69999] = 'z';
  return before + after + d + e + f + g + many[8999] + many[0] + bytes[65536] +
         bytes[32768] + vp[69999] +
         sum7(bytes[1], bytes[2], d, e, f, g, (int)many[1]);
}

static int recur(int n)
{
  int a[20000];
  int i;
  if (n == 0)
    return 0;
  for (i = 0; i < 20000; i++)
    a[i] = n + i;
  return a[19999] + a[0] + recur(n - 1) - a[1];
}

int main(void)
{
  printf("%ld %ld\n", mid(3, 1.5), mid(-1, 0.25));
  printf("%.2f\n", huge(1, 0.5, 3, 4, 5, 6, 7));
  printf("%d\n", recur(4));
  return 0;
}
