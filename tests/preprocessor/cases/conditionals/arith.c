/*
 * Checks how #if expressions group, convert and short-circuit; a word is printed when its
 * condition holds. 10 - 5 - 2 is 3 when grouped from the left and would be 7 from the right.
 */
#if 10 - 5 - 2 == 3
left
#endif
#if 2 * 3 / 4 == 1
muldiv
#endif
#if 1 ? 2 : 0 ? 3 : 4
cond
#endif
#if (1 ? 2 : 0 ? 3 : 4) == 2
cond2
#endif
#if (1 ? 0 ? 5 : 7 : 9) == 7 && (0 ? 1 : 0 ? 2 : 3) == 3
nested
#endif
#if -1 > 0u
unsigned
#endif
#if 0xffffffff > 0
hex
#endif
#if 4294967295 > 0
bigdec
#endif
#if -1 >> 1 == -1
sar
#endif
#if 0xffffffff >> 31 == 1
shr
#endif
#if 1 << 33 == 2
shiftmask
#endif
#if ~0 == -1 && !0 == 1 && (3 & 6) == 2 && (3 | 4) == 7 && (3 ^ 1) == 2
bits
#endif
#if 7 % 3 == 1 && -7 / 2 == -3 && +5 == 5 && - -1 == 1
misc
#endif
#if 0 && 1/0
no
#else
shortcircuit
#endif
#if 1 || 1/0
or
#endif
#if 0x7fffffff + 1 < 0
wrap
#endif
#if 1L && 2u && 3UL && 010 == 8
suffix
#endif
#if -2147483647 - 1 == 0x80000000
mixed
#endif
