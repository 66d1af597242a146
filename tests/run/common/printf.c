/* The C library's formatted output: integers, characters, strings and
   doubles passed through the variadic printf and sprintf. */
#include <stdio.h>
#include <string.h>

int main(void) {
  char buf[100];
  int n;
  printf("[%5d] [%-5d] [%05d] [%x] [%X] [%o] [%u]\n", 42, 42, 42, 255, 255,
         8, 4000000000u);
  printf("[%c] [%s] [%10s] [%-10s] [%.3s]\n", 'A', "text", "right", "left",
         "truncate");
  printf("[%f] [%.2f] [%e] [%g] [%10.4f]\n", 3.14159, 2.71828, 12345.678,
         0.0001, -1.5);
  n = sprintf(buf, "%d-%d-%d %s %.1f", 1, 22, 333, "x", 9.95);
  printf("%s (%d, %d)\n", buf, n, (int)strlen(buf));
  printf("%d %g %d %g %d\n", 1, 2.0, 3, 4.0, 5);
  puts("done");
  return 0;
}
