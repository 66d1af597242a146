/* String and character literals, escapes, concatenation, wide literals. */
#include <string.h>

static const char greeting[] = "hello, " "world";
static const char escapes[] = "\a\b\f\n\r\t\v\\\'\"\?\0\12\x41";
static char multiline[] = "first line "
                          "second line";
/* The joined literal has 9 characters and a null, 10 elements in all. */
static unsigned short wides[] = L"wide" L" text";
static const unsigned short *widep = L"pointer";
static char quote = '\'';
static int chars[] = { 'a', '\n', '\0', '\377', '\x7f', '"' };

int main(void) {
  const char *p = "literal";
  unsigned short w = L'W';
  /* sizeof counts 15 bytes in escapes, including those after the embedded null, where strlen would
     stop at 11. */
  size_t n = strlen(greeting) + sizeof escapes + strlen(multiline);
  n += sizeof wides / sizeof wides[0] + widep[0] + w + quote + chars[3];
  n += strcmp(p, "literal") == 0;
  return n == 0;
}
