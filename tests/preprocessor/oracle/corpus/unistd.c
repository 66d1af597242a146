/*
 * sizeof b limits read to 16 bytes; the result varies with input, process and system.
 */
#include <unistd.h>
int f(void) {
  char b[16];
  ssize_t n = read(STDIN_FILENO, b, sizeof b);
  return (int)n + access("x", R_OK | W_OK) + getpid() + _POSIX_VERSION % 7 + sysconf(_SC_PAGESIZE);
}
