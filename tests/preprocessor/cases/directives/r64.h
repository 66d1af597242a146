/* Counts its own nesting in binary (D0 the lowest bit) and includes
   itself until the count reaches LIMIT, then stop.h: LIMIT + 1 files
   deep.  The #include is outside every #if, so that only the include
   depth grows. */
#if !D0
#undef D0
#define D0 1
#else
#undef D0
#define D0 0
#if !D1
#undef D1
#define D1 1
#else
#undef D1
#define D1 0
#if !D2
#undef D2
#define D2 1
#else
#undef D2
#define D2 0
#if !D3
#undef D3
#define D3 1
#else
#undef D3
#define D3 0
#if !D4
#undef D4
#define D4 1
#else
#undef D4
#define D4 0
#if !D5
#undef D5
#define D5 1
#else
#undef D5
#define D5 0
#if !D6
#undef D6
#define D6 1
#else
#undef D6
#define D6 0
#endif
#endif
#endif
#endif
#endif
#endif
#endif
#undef NEXT
#if (D0 + 2 * D1 + 4 * D2 + 8 * D3 + 16 * D4 + 32 * D5 + 64 * D6) < LIMIT
#define NEXT "r64.h"
#else
#define NEXT "stop.h"
#endif
#include NEXT
