/*
 * O_CREAT makes open read its third argument, the mode 0644; the flags are combined with |.
 */
#include <fcntl.h>
int f(const char *p) {
  int fd = open(p, O_RDONLY | O_CREAT | O_TRUNC, 0644);
  return fcntl(fd, F_GETFL) | O_NONBLOCK | FD_CLOEXEC | F_SETFD;
}
