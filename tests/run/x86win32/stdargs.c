/* The common <stdarg.h> program, with the C library declared by hand:
   mingw-w64's headers give gcc a printf of their own, whose exponents have
   two digits, where this compiler's programs call the C library's. */
#define LIBRARY_DECLARED
#include <stdarg.h>
#include "decls.h"
#include "../common/stdargs.c"
