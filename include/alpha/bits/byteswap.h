/* Byte swapping for the C library's <byteswap.h> and <endian.h> on the
   alpha, where long has 8 bytes: the C library's own header writes its
   64-bit masks with an ull suffix, which this compiler does not read, and
   the 64-bit swap is two 32-bit swaps with the halves exchanged (integer
   constants of this compiler have at most 32 bits). */
#if !defined _BYTESWAP_H && !defined _NETINET_IN_H && !defined _ENDIAN_H
#error "Never use <bits/byteswap.h> directly; include <byteswap.h> instead."
#endif

#ifndef _BITS_BYTESWAP_H
#define _BITS_BYTESWAP_H 1

#include <features.h>
#include <bits/types.h>

#define __bswap_constant_16(x) \
  ((__uint16_t)((((x) >> 8) & 0xff) | (((x) & 0xff) << 8)))

static __uint16_t __bswap_16(__uint16_t __bsx) {
  return __bswap_constant_16(__bsx);
}

#define __bswap_constant_32(x)                                         \
  ((__uint32_t)((((x) & 0xff000000u) >> 24) | (((x) & 0x00ff0000u) >> 8) | \
                (((x) & 0x0000ff00u) << 8) | (((x) & 0x000000ffu) << 24)))

static __uint32_t __bswap_32(__uint32_t __bsx) {
  return __bswap_constant_32(__bsx);
}

#define __bswap_constant_64(x)                                  \
  (((__uint64_t)__bswap_constant_32((__uint32_t)(x)) << 32) |   \
   __bswap_constant_32((__uint32_t)((x) >> 32)))

static __uint64_t __bswap_64(__uint64_t __bsx) {
  return __bswap_constant_64(__bsx);
}

#endif
