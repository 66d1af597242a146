/* The C library's floating functions called with arguments in every
   position of their calling convention: double and int mixed (ldexp,
   frexp), pointers to doubles (modf, frexp), two doubles (atan2, fmod,
   pow), float arguments converted by the prototype, and the conversions
   of sprintf, sscanf, strtod and atof. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double through(double (*fn)(double, double), double a, double b)
{
  return fn(a, b);
}

int main(void)
{
  double ip, fr, d, e;
  float f = 0.75f;
  int ex, k;
  char buf[100];
  long n;
  unsigned u;
  fr = frexp(-48.0, &ex);
  printf("frexp %g %d\n", fr, ex);
  printf("ldexp %g %g %g\n", ldexp(0.75, 5), ldexp(f, -2), ldexp(1.0, ex));
  fr = modf(-3.625, &ip);
  printf("modf %g %g\n", fr, ip);
  printf("atan2 %.12f %.12f\n", atan2(1.0, -1.0), atan2(f, 2));
  printf("fmod %g %g pow %g %g\n", fmod(-7.5, 2.0), fmod(f, 0.5),
         pow(f, 2), pow(2, -3));
  printf("through %g %g\n", through(pow, 3, 4), (double)(through(atan2, 0, -1) > 3));
  printf("floor %g ceil %g fabs %g sqrt %.15g exp %.15g log %.15g\n",
         floor(-0.5), ceil(f), fabs(-f), sqrt(f), exp(f), log(10));
  printf("sin %.15g cos %.15g tan %.15g\n", sin(f), cos(1), tan(0.5));
  for (k = 0; k < 4; k++) {
    sprintf(buf, "%.*f|%*.3e|%-9g|", k, 2.0 / 3, 12, -k * 1234.5, k * 1e-7);
    printf("%s\n", buf);
  }
  sscanf("3.25 -1e-3 42 17", "%lf %lf %ld %u", &d, &e, &n, &u);
  printf("sscanf %g %g %ld %u\n", d, e, n, u);
  sscanf("0.125", "%f", &f);
  printf("sscanf float %g\n", f);
  printf("atof %g strtod %d %g\n", atof("1.5e3"), strtod("-0x10", 0) == -16.0 ||
         strtod("-0x10", 0) == 0.0, strtod("  7e-2", 0));
  return 0;
}
