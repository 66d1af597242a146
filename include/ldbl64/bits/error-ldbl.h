/* <error.h>'s messages for a long double that is the 8-byte double: the
   C library's __nldbl_ variants, reached by macros (see
   <bits/stdio-ldbl.h>).  */
#ifndef _ERROR_H
# error "Never include <bits/error-ldbl.h> directly; use <error.h> instead."
#endif

extern void __nldbl_error (int __status, int __errnum, const char *__format,
			   ...);
extern void __nldbl_error_at_line (int __status, int __errnum,
				   const char *__fname, unsigned int __lineno,
				   const char *__format, ...);
#define error __nldbl_error
#define error_at_line __nldbl_error_at_line
