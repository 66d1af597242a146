/*
 * Pulls many system headers into one unit, with stdio.h and string.h repeated to exercise their
 * guards, then uses macros from several of them.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <math.h>
#include <limits.h>
#include <errno.h>
#include <signal.h>
#include <setjmp.h>
#include <time.h>
#include <assert.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>
#include <stdio.h>
#include <string.h>
int main(int argc, char **argv) {
  assert(argc > 0);
  printf("%s %d\n", argv[0], isdigit(argv[0][0]) ? EXIT_FAILURE : EXIT_SUCCESS);
  return errno;
}
