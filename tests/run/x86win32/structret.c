/* The common structure-return program: structures of 1, 2, 4 and 8 bytes
   come back in eax (edx:eax), as from the C library's div and ldiv. */
#include "../common/structret.c"
