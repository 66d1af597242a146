/*
 * Checks that #if arithmetic is 64 bits wide: each group's word appears only when its condition on
 * wraparound, signedness, shifts or division holds.
 */
#if 9223372036854775807 > 2147483647
longmax
#endif
#if 0x7fffffffffffffff + 1 < 0
wraps64
#endif
#if 0xffffffff + 1 == 4294967296
nowrap32
#endif
#if -1 == 0xffffffffffffffff && -1 != 0xffffffff
allones
#endif
#if 0x8000000000000000 > 0 && 9223372036854775808 > 0
hexunsigned
#endif
#if 1 << 40 == 1099511627776 && 1 << 64 == 1 && -1 >> 63 == -1
shifts
#endif
#if 0xffffffffffffffff >> 63 == 1 && 1099511627776 / 1024 == 1073741824
shr
#endif
#if (-9223372036854775807 - 1) / -1 < 0 && ~0 == -1 && -(1 - 2) == 1
edge
#endif
end
