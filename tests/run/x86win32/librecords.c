/* The common library-call program, with the library declared here until
   mingw-w64's headers are read. */
#define LIBRARY_DECLARED
#include "decls.h"
#include "../common/librecords.c"
