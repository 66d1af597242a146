/* <monetary.h>'s formatting for a long double that is the 8-byte double:
   the C library's __nldbl_ variants, reached by macros (see
   <bits/stdio-ldbl.h>).  */
#ifndef _MONETARY_H
# error "Never include <bits/monetary-ldbl.h> directly; use <monetary.h> instead."
#endif

extern ssize_t __nldbl_strfmon (char *__s, size_t __maxsize,
				const char *__format, ...);
#define strfmon __nldbl_strfmon

#ifdef __USE_GNU
extern ssize_t __nldbl_strfmon_l (char *__s, size_t __maxsize, locale_t __loc,
				  const char *__format, ...);
# define strfmon_l __nldbl_strfmon_l
#endif
