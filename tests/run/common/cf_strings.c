/* String literals: adjacent literals concatenated after their escapes
   are read (so "\x4" "1" is two characters, not 'A'), embedded \0,
   octal escapes of one to three digits, every simple escape, sizeof of
   concatenations; wide character constants and wide strings as the C
   library reads them (wcstombs, mbstowcs, wctomb, mbtowc), and a wide
   string concatenated from pieces. */
#include <stdio.h>
#include <stdlib.h>
#include <stddef.h>
#include <string.h>

static const char cat[] = "ab" "\0" "cd" "\x4" "1" "\1" "23" "\0123";
static const char esc[] = "\a\b\f\n\r\t\v\\\'\"\?\0\7\77\377";

static int wlen(const wchar_t *s)
{
  int n = 0;
  while (s[n])
    n++;
  return n;
}

static int wsame(const wchar_t *a, const wchar_t *b)
{
  while (*a && *a == *b)
    a++, b++;
  return *a == *b;
}

static void bytes(const char *s, int n)
{
  int i;
  for (i = 0; i < n; i++)
    printf("%d ", (unsigned char)s[i]);
  printf("\n");
}

int main(void)
{
  static const wchar_t ws[] = L"wide" L" str" L"\x41\0z";
  wchar_t wc = L'x', wq = L'\101', wz = L'\0';
  const wchar_t *wp = L"ab";
  char mb[16];
  size_t n;
  bytes(cat, (int)sizeof cat);
  bytes(esc, (int)sizeof esc);
  printf("%d %d %d %d\n", (int)sizeof cat, (int)strlen(cat),
         (int)strlen(cat + 3), (int)sizeof("" "" ""));
  printf("%d %d %d %d\n", (int)(sizeof ws / sizeof ws[0]), wlen(ws),
         (int)ws[9], (int)ws[11]);
  printf("%d %d %d %d\n", (int)wc, (int)wq, (int)wz, (int)L'\377');
  printf("%d %d %d\n", wlen(wp), wsame(wp, L"ab"), wsame(wp, L"ac"));
  n = wcstombs(mb, ws, sizeof mb);
  printf("%d [%s]\n", (int)n, mb);
  {
    wchar_t back[16];
    n = mbstowcs(back, mb, 16);
    printf("%d %d %d\n", (int)n, wsame(back, ws), mbtowc(&wc, "k", 1));
    printf("%d\n", (int)wc);
  }
  n = (size_t)wctomb(mb, L'q');
  printf("%d %d\n", (int)n, mb[0]);
  printf("%d %d\n", (int)sizeof(L"abc") / (int)sizeof(wchar_t),
         (int)sizeof(L'a') == (int)sizeof(wchar_t));
  printf("[%s] [%s]\n", "con" "cat" "enated", "tab\there");
  printf("%d\n", "xyz"[1] + "\0x"[1] + *"q");
  return 0;
}
