/* register and volatile wherever they may stand: register parameters of
   prototypes and locals of every arithmetic and pointer type (and a
   structure), volatile globals, locals, parameters, members, pointed-to
   objects and pointers themselves, const volatile, and volatile reads
   and writes counted through side effects in loops and conditions. */
#include <stdio.h>

volatile int vg = 5;
volatile unsigned char vbytes[4] = {1, 2, 3, 4};
const volatile long cvl = 123456L;
struct vs { volatile int a; int b; volatile double d; };
static volatile struct vs vrec = {1, 2, 3.5};

static int regparams(register int a, register char c, register short s,
                     register double d, register int *p)
{
  register int i, t = 0;
  for (i = 0; i < a; i++)
    t += c + s + p[i];
  return t + (int)d;
}

static double regtypes(void)
{
  register char c = 'A';
  register unsigned char uc = 200;
  register short s = -2;
  register unsigned short us = 60000;
  register long l = -100000L;
  register unsigned long ul = 4000000000UL;
  register float f = 0.5f;
  register double d = 1.25;
  register const char *str = "xyz";
  struct pair { int x, y; };
  register struct pair pr;
  pr.x = 3;
  pr.y = 4;
  return c + uc + s + us + (double)l + (double)(ul / 1000) + f + d + str[2] +
         pr.x * pr.y;
}

static int volparam(volatile int n, int *volatile p)
{
  volatile int sum = 0;
  while (n-- > 0)
    sum += *p++;
  return sum;
}

static void bump(volatile int *p) { (*p)++; }

int main(void)
{
  int a[5] = {1, 2, 3, 4, 5};
  volatile int v = 0;
  volatile int *pv = &v;
  int *volatile vp = a;
  volatile int *volatile vpv = &vg;
  volatile char vc = 'q';
  volatile short vs = -5;
  volatile float vf = 2.5f;
  volatile double vd = -0.75;
  int i, reads = 0;
  printf("%d\n", regparams(5, 'a', -3, 2.75, a));
  printf("%.2f\n", regtypes());
  printf("%d\n", volparam(5, a));
  for (i = 0; i < 10; i++) {
    *pv += i;
    vp[i % 5] += v;
    bump(&v);
  }
  printf("%d %d %d %d\n", v, a[0], a[4], *vp);
  *vpv = *vpv * 3;
  printf("%d %ld\n", vg, cvl);
  for (i = 0; i < 4; i++)
    vbytes[i] = (unsigned char)(vbytes[i] * 100);
  printf("%d %d %d %d\n", vbytes[0], vbytes[1], vbytes[2], vbytes[3]);
  vrec.a += vrec.b;
  vrec.d *= vrec.a;
  printf("%d %d %.2f\n", vrec.a, vrec.b, vrec.d);
  vc++;
  vs *= vs;
  vf /= 2;
  vd = vd * vf;
  printf("%c %d %.4f %.4f\n", vc, vs, (double)vf, vd);
  /* a volatile read in each test of the loop */
  v = 3;
  while (v > 0) {
    reads++;
    v = v - 1;
  }
  printf("%d %d\n", reads, (int)sizeof(volatile short));
  return 0;
}
