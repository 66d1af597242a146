/*
 * A failed stat returns -1 before st is read, since its fields would then be unset.
 */
#include <sys/stat.h>
int f(const char *p) {
  struct stat st;
  if (stat(p, &st) != 0) return -1;
  return S_ISDIR(st.st_mode) + S_ISREG(st.st_mode) + (st.st_mode & S_IRWXU) + S_IFMT;
}
