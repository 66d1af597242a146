/*
 * Raises D by one per inclusion, from 1 up to 10, and includes itself while D is below LIMIT.
 */
#ifndef D
#define D 1
#elif D == 1
#undef D
#define D 2
#elif D == 2
#undef D
#define D 3
#elif D == 3
#undef D
#define D 4
#elif D == 4
#undef D
#define D 5
#elif D == 5
#undef D
#define D 6
#elif D == 6
#undef D
#define D 7
#elif D == 7
#undef D
#define D 8
#elif D == 8
#undef D
#define D 9
#elif D == 9
#undef D
#define D 10
#endif
#if D < LIMIT
#include "r.h"
#endif
