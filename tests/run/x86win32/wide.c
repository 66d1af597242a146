/* The common wide-character program (wchar_t is the C library's 2-byte
   unsigned short here), with the library declared here until mingw-w64's
   headers are read. */
#define LIBRARY_DECLARED
#include <stddef.h>
#include "decls.h"
unsigned mbstowcs(wchar_t *, const char *, unsigned);
unsigned wcstombs(char *, const wchar_t *, unsigned);
#include "../common/wide.c"
