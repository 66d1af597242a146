/*
 * Calls the character functions, which headers may also supply as macros, on a lowercase
 * hexadecimal letter.
 */
#include <ctype.h>
int main(void) {
  int c = 'a';
  return isalpha(c) + isdigit(c) + isspace(c) + toupper(c) + tolower(c)
       + isxdigit(c) + ispunct(c) + isalnum(c);
}
