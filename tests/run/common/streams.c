/* The C library's own objects used directly: the standard streams and
   errno, next to small objects of the program's own. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int small = 7;
short tiny[2] = {3, 4};
static int hidden;
char name[40];

int main(void) {
  FILE *streams[2];
  char *end;
  long v;
  streams[0] = stdout;
  streams[1] = stderr;
  hidden = small * tiny[1];
  fprintf(stdout, "small %d tiny %d %d hidden %d\n", small, tiny[0], tiny[1],
          hidden);
  fputs("to stdout\n", stdout);
  putc('x', stdout);
  putc('\n', streams[0]);
  fflush(stdout);
  fprintf(streams[1], "to stderr\n");
  errno = 0;
  v = strtol("99999999999999999999", &end, 10);
  printf("overflow %d %d rest \"%s\"\n", v == 2147483647L || v > 2147483647L,
         errno == ERANGE, end);
  errno = 0;
  v = strtol("12abc", &end, 10);
  printf("value %ld errno %d rest \"%s\"\n", v, errno, end);
  sprintf(name, "%s-%d", "stream", small);
  printf("%s %lu\n", name, (unsigned long)strlen(name));
  return stdin == stdout;
}
