/* <err.h>'s messages for a long double that is the 8-byte double: the C
   library's __nldbl_ variants, reached by macros (see
   <bits/stdio-ldbl.h>).  */
#ifndef _ERR_H
# error "Never include <bits/err-ldbl.h> directly; use <err.h> instead."
#endif

extern void __nldbl_warn (const char *__format, ...);
extern void __nldbl_vwarn (const char *__format, __gnuc_va_list __arg);
extern void __nldbl_warnx (const char *__format, ...);
extern void __nldbl_vwarnx (const char *__format, __gnuc_va_list __arg);
extern void __nldbl_err (int __status, const char *__format, ...);
extern void __nldbl_verr (int __status, const char *__format,
			  __gnuc_va_list __arg);
extern void __nldbl_errx (int __status, const char *__format, ...);
extern void __nldbl_verrx (int __status, const char *__format,
			   __gnuc_va_list __arg);
#define warn __nldbl_warn
#define vwarn __nldbl_vwarn
#define warnx __nldbl_warnx
#define vwarnx __nldbl_vwarnx
#define err __nldbl_err
#define verr __nldbl_verr
#define errx __nldbl_errx
#define verrx __nldbl_verrx
