/* Character and string escapes: simple, octal of one to three digits,
   hexadecimal of any length, escapes at the ends of strings, adjacent
   literals joined, embedded NULs, and the values of character
   constants of every escape (signed char on every target here). */
#include <stdio.h>

static const char all[] = "\a\b\f\n\r\t\v\\\'\"\?";
static const char octal[] = "\0\7\07\007\101\1011\377\3770x\0";
static const char hex[] = "\x0\x41\x7f\x80\xff\x000041g\xAb";
static const char joined[] = "ab" "\x31" "2" "\0" "c\
d";
static const char *ptrs[] = {"", "\0", "\n\n", "x\\y", "tab\there"};

static void bytes(const char *what, const char *p, unsigned n)
{
  unsigned i;
  printf("%s %u:", what, n);
  for (i = 0; i < n; i++)
    printf(" %d", p[i]);
  printf("\n");
}

int main(void)
{
  static const int chars[] = {'\a', '\b', '\f', '\n', '\r', '\t', '\v',
                              '\\', '\'', '"', '\?', '\0', '\1', '\12',
                              '\177', '\200', '\377', '\x7f', '\x80',
                              '\xff', '\x1', 'a', ' ', '~', '\"'};
  unsigned i;
  bytes("all", all, sizeof all);
  bytes("octal", octal, sizeof octal);
  bytes("hex", hex, sizeof hex);
  bytes("joined", joined, sizeof joined);
  for (i = 0; i < sizeof ptrs / sizeof ptrs[0]; i++)
    printf("%s|", ptrs[i]);
  printf("%d %d\n", ptrs[1][0], ptrs[2][1]);
  for (i = 0; i < sizeof chars / sizeof chars[0]; i++)
    printf("%d ", chars[i]);
  printf("\n%d %d %d\n", (int)sizeof "\x41\101", (int)sizeof("a" "b"),
         "\xff"[0] < 0);
  printf("%s|%s|%c%c\n", "q\"uo\"te", "back\\slash", '\x41', '\102');
  return 0;
}
