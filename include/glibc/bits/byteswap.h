/* Byte swapping for the C library's <byteswap.h> and <endian.h>, on its
   32-bit machines.  The 8-byte integers there are pairs of words (see
   <bits/types.h>), so the 64-bit swap exchanges the words and swaps each. */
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
  ((((x) & 0xff000000u) >> 24) | (((x) & 0x00ff0000u) >> 8) |         \
   (((x) & 0x0000ff00u) << 8) | (((x) & 0x000000ffu) << 24))

static __uint32_t __bswap_32(__uint32_t __bsx) {
  return __bswap_constant_32(__bsx);
}

static __uint64_t __bswap_64(__uint64_t __bsx) {
  __uint64_t __r;
  __r.__word[0] = __bswap_32(__bsx.__word[1]);
  __r.__word[1] = __bswap_32(__bsx.__word[0]);
  return __r;
}

#endif
