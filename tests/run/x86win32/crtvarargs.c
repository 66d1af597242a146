/* Variable arguments through mingw-w64's <stdarg.h> and <vadefs.h>, handed on
   to the library's vsprintf; and a wide-character call of <wchar.h>. */
#include <stdio.h>
#include <stdarg.h>
#include <wchar.h>
static void say(const char *fmt, ...) {
  char buf[100];
  va_list ap;
  va_start(ap, fmt);
  vsprintf(buf, fmt, ap);
  va_end(ap);
  printf("[%s]\n", buf);
}
int main(void) {
  wchar_t w[32];
  int n = swprintf(w, 32, L"%d-%d", 12, 34);
  say("%d %s %.2f %c", 7, "seven", 7.5, 'x');
  printf("swprintf %d %c%c\n", n, (char)w[0], (char)w[3]);
  return 0;
}
