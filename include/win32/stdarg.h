/* Variable arguments for x86/win32, in the Windows C library's terms:
   va_list and the stepping macros come from its <vadefs.h>, which this
   project supplies for this compiler. */
#ifndef _INC_STDARG
#define _INC_STDARG
#include <vadefs.h>
#define va_start(ap, last) _crt_va_start(ap, last)
#define va_arg(ap, t) _crt_va_arg(ap, t)
#define va_end(ap) _crt_va_end(ap)
#define va_copy(d, s) _crt_va_copy(d, s)
#define __va_copy(d, s) _crt_va_copy(d, s)
#endif
