/* The size and byte-order macros that programs test to choose code for
   the machine: each names the size the compiler gives its type, and the
   byte order is the one the machine stores. */
#include <stdio.h>

#if !defined __SIZEOF_INT__ || !defined __BYTE_ORDER__
#error size or byte-order macros missing
#endif

#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
#define ORDER "big"
#elif __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define ORDER "little"
#else
#define ORDER "other"
#endif

#if __SIZEOF_POINTER__ == 8 && __SIZEOF_LONG__ == 8
#define MODEL "LP64"
#elif __SIZEOF_POINTER__ == 4 && __SIZEOF_LONG__ == 4 && __SIZEOF_INT__ == 4
#define MODEL "ILP32"
#else
#define MODEL "other"
#endif

int main(void)
{
  union { unsigned long l; unsigned char c[sizeof(unsigned long)]; } u;
  const char *stored;
  u.l = 1;
  stored = u.c[0] == 1 ? "little" : "big";
  printf("%d %d %d %d %d %d %d %d\n", __SIZEOF_SHORT__, __SIZEOF_INT__,
         __SIZEOF_LONG__, __SIZEOF_POINTER__, __SIZEOF_FLOAT__,
         __SIZEOF_DOUBLE__, __SIZEOF_SIZE_T__, __SIZEOF_PTRDIFF_T__);
  printf("%s %s %s\n", MODEL, ORDER, stored);
  printf("%d %d %d %d %d %d %d %d %d\n", sizeof(short) == __SIZEOF_SHORT__,
         sizeof(int) == __SIZEOF_INT__, sizeof(long) == __SIZEOF_LONG__,
         sizeof(void *) == __SIZEOF_POINTER__,
         sizeof(float) == __SIZEOF_FLOAT__,
         sizeof(double) == __SIZEOF_DOUBLE__,
         sizeof(long double) == __SIZEOF_LONG_DOUBLE__,
         sizeof(sizeof 0) == __SIZEOF_SIZE_T__,
         sizeof((char *)0 - (char *)0) == __SIZEOF_PTRDIFF_T__);
  return 0;
}
