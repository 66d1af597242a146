/* The C library's headers as this target's compiler must see them: the
   byte-order macros that <ctype.h>'s tables depend on, long double's
   limits (the 8-byte double's here), and a 4-byte wchar_t that mbstowcs
   fills without writing past the array. */
#include <ctype.h>
#include <float.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  wchar_t w[8];
  int i, na = 0, nd = 0, nu = 0, ns = 0;
  size_t n;
  for (i = 0; i < 256; i++) {
    na += isalpha(i) != 0;
    nd += isdigit(i) != 0;
    nu += isupper(i) != 0;
    ns += isspace(i) != 0;
  }
  printf("%d %d %d %d %c%c\n", na, nd, nu, ns, toupper('q'), tolower('Q'));
  printf("%d %d %d %d\n", (int)sizeof(long double), LDBL_DIG, LDBL_MANT_DIG,
         LDBL_MAX_EXP);
  printf("%d %g %g\n", LDBL_MAX == DBL_MAX, (double)LDBL_EPSILON,
         (double)LDBL_MIN);
  w[5] = 12345;
  n = mbstowcs(w, "abcd", 8);
  printf("%d %d %d %d %d %d\n", (int)sizeof(wchar_t), (int)n, (int)w[0],
         (int)w[3], (int)w[4], (int)w[5]);
  return 0;
}
