/*
 * difftime(t, t) is zero, so the result depends on the year and CPU time used.
 */
#include <time.h>
int main(void) {
  time_t t = time(0);
  struct tm *tm = localtime(&t);
  clock_t c = clock();
  return tm->tm_year + (int)(c / CLOCKS_PER_SEC) + (int)difftime(t, t);
}
