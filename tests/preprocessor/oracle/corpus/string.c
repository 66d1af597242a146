/*
 * memset erases "abc", so strlen gives 0 and the result is negative from comparing "" with "x".
 */
#include <string.h>
char buf[64];
int main(void) {
  strcpy(buf, "abc");
  memset(buf, 0, sizeof buf);
  return (int)strlen(buf) + strcmp(buf, "x") + !memchr(buf, 0, 4);
}
