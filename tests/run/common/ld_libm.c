/* The C library's long double functions of C99 that its headers declare
   here too: <math.h>'s (sqrtl, modfl through its pointer, frexpl,
   nexttowardl, ...), strtold and wcstold, and the wide formatted output
   of long double.  Each must reach the function for the long double the
   program was compiled with.
Not run on: x86linux x86win32 (their C libraries' long double functions take the 80-bit extended long double and have none for an 8-byte one)
*/
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

int main(void)
{
  long double x = 2.0L, ip, fr, m;
  wchar_t wbuf[40];
  char *end;
  int e;
  printf("%.10Lf %Lf %Lf %Lf\n", sqrtl(x), fabsl(-x), floorl(-2.5L), ceill(2.25L));
  printf("%Lf %.10Lf %.10Lf %.10Lf\n", fmodl(7.5L, 2.0L), expl(1.0L), logl(10.0L),
         powl(x, 0.5L));
  fr = modfl(-3.75L, &ip);
  m = frexpl(48.0L, &e);
  printf("modfl %Lf %Lf frexpl %Lf %d ldexpl %Lf\n", fr, ip, m, e, ldexpl(m, e + 1));
  printf("%.6e %d %.6Le\n", nexttoward(1.0, 2.0L) - 1.0, nexttowardl(1.0L, 0.0L) < 1.0L,
         (long double)nextafter(1.0, 0.0) - 1.0L);
  printf("%Lf %Lf %Lf\n", truncl(-7.75L), roundl(2.5L), atan2l(1.0L, 1.0L) * 4);
  x = strtold("  6.5e2rest", &end);
  printf("strtold %Lf [%s]\n", x, end);
  swprintf(wbuf, 40, L"%Lf|%8.2Le|%Lg", x, -x, 0.0625L);
  printf("swprintf [%ls] wcstold %Lf\n", wbuf, wcstold(L"-0.03125", 0));
  return 0;
}
