/* Variable arguments for the Windows C library's headers: on 32-bit
   Windows every argument occupies a multiple of 4 bytes on the stack after
   the last named one, and va_list is a plain pointer into them. */
#ifndef _INC_VADEFS
#define _INC_VADEFS

#include <_mingw.h>

#ifndef _VA_LIST_DEFINED
#define _VA_LIST_DEFINED
typedef char *va_list;
#endif

#define _ADDRESSOF(v) (&(v))
#define _INTSIZEOF(n) ((sizeof(n) + sizeof(int) - 1) & ~(sizeof(int) - 1))
#define _crt_va_start(v, l) ((v) = (va_list)_ADDRESSOF(l) + _INTSIZEOF(l))
#define _crt_va_arg(v, l) (*(l *)(((v) += _INTSIZEOF(l)) - _INTSIZEOF(l)))
#define _crt_va_end(v) ((v) = (va_list)0)
#define _crt_va_copy(d, s) ((d) = (s))

/* The file position of fgetpos and fsetpos is the C library's 8-byte
   integer, wider than any integer of this compiler: declared here as an
   8-byte unit with its alignment, ahead of <stdio.h>, which every header
   reaches through <_mingw.h> and this one, so that fgetpos writes into an
   object of the library's size.  Positions are only stored and passed back. */
#ifndef _FPOS_T_DEFINED
#define _FPOS_T_DEFINED
typedef union { double __align; unsigned long __word[2]; } fpos_t;
#endif

#endif
