/* <stdlib.h>'s long double conversions for a long double that is the
   8-byte double: the C library's double functions, reached by macros (the
   functions of the long double names read and write 16 bytes).  */
#ifndef _STDLIB_H
# error "Never include <bits/stdlib-ldbl.h> directly; use <stdlib.h> instead."
#endif

#ifdef __USE_ISOC99
# define strtold strtod
#endif

#ifdef __USE_GNU
# define strtold_l strtod_l
#endif

#if __GLIBC_USE (IEC_60559_BFP_EXT_C2X)
# define strfroml strfromd
#endif

#ifdef __USE_MISC
# define qecvt ecvt
# define qfcvt fcvt
# define qgcvt gcvt
# define qecvt_r ecvt_r
# define qfcvt_r fcvt_r
#endif
