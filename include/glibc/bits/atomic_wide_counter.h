/* The C library's 64-bit counter of its condition variables, for its
   32-bit machines: the library's own header gives the union an 8-byte
   "long long" member, which is 4 bytes here, so pthread_cond_t would be
   aligned to 4 where the library aligns it to 8 (mips, sparc).  The
   8-byte unit of <bits/types.h> takes that member's place. */
#ifndef _BITS_ATOMIC_WIDE_COUNTER_H
#define _BITS_ATOMIC_WIDE_COUNTER_H

#include <bits/types.h>

typedef union {
  __uint64_t __value64;
  struct {
    unsigned int __low;
    unsigned int __high;
  } __value32;
} __atomic_wide_counter;

#endif
