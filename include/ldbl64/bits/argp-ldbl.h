/* <argp.h>'s messages for a long double that is the 8-byte double: the C
   library's __nldbl_ variants, reached by macros (see
   <bits/stdio-ldbl.h>).  */
#ifndef _ARGP_H
# error "Never include <bits/argp-ldbl.h> directly; use <argp.h> instead."
#endif

extern void __nldbl_argp_error (const struct argp_state *__state,
				const char *__fmt, ...);
extern void __nldbl_argp_failure (const struct argp_state *__state,
				  int __status, int __errnum,
				  const char *__fmt, ...);
#define argp_error __nldbl_argp_error
#define argp_failure __nldbl_argp_failure
