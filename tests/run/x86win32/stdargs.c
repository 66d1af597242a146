/* The common <stdarg.h> program, with the library declared here until
   mingw-w64's headers are read. */
#define LIBRARY_DECLARED
#include <stdarg.h>
#include "decls.h"
#include "../common/stdargs.c"
