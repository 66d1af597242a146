/* Values held in registers while a floating value is converted to an
   integer, which x86/win32 does by calling __ftol: it returns in edx:eax
   and may use ecx, so nothing the caller keeps can stay there.  Found by
   opgen (x86/win32, seed 202 case 20255), where an exclusive or kept in
   edx across the conversion was lost. */
#include <stdio.h>

static unsigned long u = 256, *pu = &u;
static int ix = 1, a[3] = {0, 2, 0}, b[3] = {0, 162, 0};
static signed char c[3] = {0, -74, 0};
static double d[4] = {2.5, -7.75, 1e6, 3.0};
static float f[2] = {4.5f, -9.25f};
struct r { char c; int m; short s; } r;

static int mix(int i, int j, int k)
{
  /* Three products live across three conversions. */
  int p = i * 3, q = j * 5, s = k * 7;
  return p + (int)d[i & 3] * q + (int)f[j & 1] * s + (int)(d[k & 3] * 2) * p;
}

int main(void)
{
  int i, sum = 0;
  r.c = 1;
  r.s = 2;
  r.m = (char)(float)a[ix] * (int)(*pu ^= (unsigned long)(b[ix] * c[ix]));
  printf("%d %d %d %lu\n", r.c, r.m, r.s, u);
  for (i = 0; i < 8; i++)
    sum = sum * 3 + mix(i, i + 1, i + 2);
  printf("%d\n", sum);
  i = 7;
  printf("%d %d\n", i * 11 + (int)d[1] + i * 13, (int)d[2] / (i + (int)f[0]));
  return 0;
}
