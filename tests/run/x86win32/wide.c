/* The common wide-character program: wchar_t is the C library's 2-byte
   unsigned short here. */
#include "../common/wide.c"
