#ifndef N
#define N 1
#elif N == 1
#undef N
#define N 2
#elif N == 2
#undef N
#define N 3
#elif N == 3
#undef N
#define N 4
#elif N == 4
#undef N
#define N 5
#elif N == 5
#undef N
#define N 6
#elif N == 6
#undef N
#define N 7
#elif N == 7
#undef N
#define N 8
#elif N == 8
#undef N
#define N 9
#elif N == 9
#undef N
#define N 10
#endif
#if N < 10
#include "deep.h"
#else
#include "g2.h"
#endif
