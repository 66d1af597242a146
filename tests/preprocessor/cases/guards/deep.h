/* Nests itself 64 deep, counting in binary (N0 the lowest bit), then
   includes the guarded g2.h once more: skipped, but still one file
   too deep. */
#if !N0
#undef N0
#define N0 1
#else
#undef N0
#define N0 0
#if !N1
#undef N1
#define N1 1
#else
#undef N1
#define N1 0
#if !N2
#undef N2
#define N2 1
#else
#undef N2
#define N2 0
#if !N3
#undef N3
#define N3 1
#else
#undef N3
#define N3 0
#if !N4
#undef N4
#define N4 1
#else
#undef N4
#define N4 0
#if !N5
#undef N5
#define N5 1
#else
#undef N5
#define N5 0
#if !N6
#undef N6
#define N6 1
#else
#undef N6
#define N6 0
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#undef NEXT
#if (N0 + 2 * N1 + 4 * N2 + 8 * N3 + 16 * N4 + 32 * N5 + 64 * N6) < 64
#define NEXT "deep.h"
#else
#define NEXT "g2.h"
#endif
#include NEXT
