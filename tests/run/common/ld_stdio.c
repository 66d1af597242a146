/* long double through the C library's formatted input and output:
   printf, fprintf, sprintf, snprintf and vsprintf with %Lf, %Le and %Lg
   in widths, precisions and flags, next to int and double arguments;
   sscanf with %Lf, %Le and %Lg read back what was written, and strtod;
   and long double arithmetic and conversions printed the same way.  The
   values and precisions print alike whether long double is 8 bytes (this
   compiler's, and the oracles' for mips and sparc) or wider (gcc's for
   alpha).
Not run on: x86linux (its C library reads a 12-byte long double and has no entry points for an 8-byte one)
*/
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

struct pair { char tag; long double v; int n; };

static long double half(long double x) { return x / 2; }
static long double sum3(long double a, double b, int c) { return a + b + c; }

/* Formats through a va_list, as a program's own printing function does. */
static int say(char *buf, const char *fmt, ...)
{
  va_list ap;
  int n;
  va_start(ap, fmt);
  n = vsprintf(buf, fmt, ap);
  va_end(ap);
  return n;
}

static void formats(void)
{
  static const long double values[] = {0.0L, 1.5L, -2.25L, 1234.5678L,
                                       0.001953125L, -1e10L, 3.0e-5L, 1e20L};
  int i;
  for (i = 0; i < (int)(sizeof values / sizeof values[0]); i++) {
    long double x = values[i];
    printf("%d: %Lf|%Le|%Lg|%10.3Lf|%-12.2Le|%+Lg|% .4Lf|%012.1Lf|%#.0Lf|%.3Lg\n",
           i, x, x, x, x, x, x, x, x, x, x);
  }
  printf("%*.*Lf|%-*.*Le|%d\n", 12, 4, values[3], 14, 3, values[2], 42);
  printf("%d %Lf %f %Lg %s %Le %c\n", 7, values[1], 0.75, values[4], "mid",
         values[5], 'z');
  fprintf(stdout, "stdout: %8.2Lf %Lg\n", values[3], values[6]);
  fprintf(stderr, "stderr: %Lf\n", values[1]);
}

static void buffers(void)
{
  char buf[80];
  int n;
  n = sprintf(buf, "%.5Lf,%Lg,%d", 2.5L, -0.125L, 9);
  printf("sprintf %d [%s]\n", n, buf);
  n = snprintf(buf, 10, "%Lf%Lf", 123.25L, 4.5L);
  printf("snprintf %d [%s]\n", n, buf);
  n = say(buf, "%Le/%d/%Lg", 6.25L, -3, 1e-7L);
  printf("vsprintf %d [%s]\n", n, buf);
}

static void reads(void)
{
  long double a = 0, b = 0, c = 0;
  double d = 0;
  char buf[80], *end;
  int n;
  n = sscanf("3.75 -1.5e3 0.0625 2.5", "%Lf %Le %Lg %lf", &a, &b, &c, &d);
  printf("sscanf %d: %Lf %Lf %Lf %f\n", n, a, b, c, d);
  sprintf(buf, "%.6Lf %.4Le", a * b, c / 4);
  n = sscanf(buf, "%Lf%Lf", &a, &b);
  printf("read back %d: [%s] %.6Lf %.4Le\n", n, buf, a, b);
  d = strtod("  -12.375xyz", &end);
  a = d;
  printf("strtod %Lf [%s]\n", a, end);
}

static void arithmetic(void)
{
  long double x = 7.5L, y = -0.25L, z;
  long double arr[3];
  struct pair p;
  unsigned u = 4000000000U;
  int i;
  long l;
  float f;
  double d;
  z = x * y + x / 4 - y;
  printf("%Lf %Lf %Lf %Lf\n", x + y, x - y, x * y, x / y);
  printf("%Lf %Lg %d %d %d\n", z, -z, x > y, x == 7.5, y <= -0.25L);
  arr[0] = half(x); arr[1] = sum3(y, 0.5, 3); arr[2] = arr[0] * arr[1];
  printf("%Lf %Lf %Lf\n", arr[0], arr[1], arr[2]);
  p.tag = 'p'; p.v = arr[2] - 1; p.n = -6;
  printf("%c %Lf %d\n", p.tag, p.v, p.n);
  i = (int)(x * y * 10);
  l = (long)(x * 1000);
  u = (unsigned)(x * 400000000.0L);
  f = (float)(x / 3);
  d = (double)(y * 3);
  printf("%d %ld %u %.5f %f\n", i, l, u, (double)f, d);
  x = i; y = u; z = f;
  printf("%Lf %Lf %.5Lf %Lf\n", x, y, z, (long double)d);
  printf("%.10Lf %.6Le\n", 1.0L / 3, 2.0L / 7);
}

int main(void)
{
  formats();
  buffers();
  reads();
  arithmetic();
  return 0;
}
