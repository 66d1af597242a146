/* <printf.h>'s size printer for a long double that is the 8-byte double:
   the C library's __nldbl_ variant, reached by a macro (see
   <bits/stdio-ldbl.h>).  */
#ifndef _PRINTF_H
# error "Never include <bits/printf-ldbl.h> directly; use <printf.h> instead."
#endif

extern int __nldbl_printf_size (FILE *__fp, const struct printf_info *__info,
				const void *const *__args);
#define printf_size __nldbl_printf_size
