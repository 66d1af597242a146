/* <sys/syslog.h>'s messages for a long double that is the 8-byte double:
   the C library's __nldbl_ variants, reached by macros (see
   <bits/stdio-ldbl.h>).  */
#ifndef _SYS_SYSLOG_H
# error "Never include <bits/syslog-ldbl.h> directly; use <sys/syslog.h> instead."
#endif

extern void __nldbl_syslog (int __pri, const char *__fmt, ...);
#define syslog __nldbl_syslog

#ifdef __USE_MISC
extern void __nldbl_vsyslog (int __pri, const char *__fmt,
			     __gnuc_va_list __ap);
# define vsyslog __nldbl_vsyslog
#endif
