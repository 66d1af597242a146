/* Wide characters agree with the C library: wchar_t has its size, wide
   string constants initialize wchar_t arrays, and the library's
   conversions fill them without writing past the end. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static wchar_t hello[] = L"hello";

int main(void) {
  wchar_t w[6], guard[2];
  char back[16];
  size_t n;
  int i;
  guard[0] = 77;
  w[5] = 55;
  n = mbstowcs(w, "wide", 6);
  printf("%d %d %d\n", (int)sizeof(wchar_t), (int)sizeof(hello), (int)n);
  for (i = 0; i < 5; i++)
    printf(" %d", (int)w[i]);
  printf(" %d %d\n", (int)w[5], (int)guard[0]);
  n = wcstombs(back, hello, sizeof back);
  printf("%d %s %d\n", (int)n, back, (int)strlen(back));
  printf("%d %d\n", (int)L'x', (int)sizeof(L"ab"));
  return 0;
}
