/*
 * div(7, 2) has quotient 3, so the exit expression selects EXIT_SUCCESS.
 */
#include <stdlib.h>
int main(void) {
  div_t d = div(7, 2);
  void *p = malloc(RAND_MAX % 16);
  free(p);
  if (MB_CUR_MAX > 1) abort();
  exit(d.quot ? EXIT_SUCCESS : EXIT_FAILURE);
}
