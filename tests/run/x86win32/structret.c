/* The common structure-return program: structures of 1, 2, 4 and 8 bytes
   come back in eax (edx:eax), as from the C library's div and ldiv; the
   library is declared here until mingw-w64's headers are read. */
#define LIBRARY_DECLARED
#include "decls.h"
#include "../common/structret.c"
