/* <wchar.h>'s formatted wide input and output and long double
   conversions for a long double that is the 8-byte double: the C
   library's __nldbl_ variants and double functions, reached by macros
   (see <bits/stdio-ldbl.h>).  */
#ifndef _WCHAR_H
# error "Never include <bits/wchar-ldbl.h> directly; use <wchar.h> instead."
#endif

#if defined __USE_ISOC95 || defined __USE_UNIX98
/* The stream parameters are __FILE, the name <wchar.h> can use without <stdio.h> having defined
   FILE. */
extern int __nldbl_fwprintf (__FILE *__stream, const wchar_t *__format, ...);
extern int __nldbl_wprintf (const wchar_t *__format, ...);
/* The wide form takes the buffer's size __n, counted in wide characters, so it needs no separate
   bounded variant as sprintf does. */
extern int __nldbl_swprintf (wchar_t *__s, size_t __n,
			     const wchar_t *__format, ...);
extern int __nldbl_vfwprintf (__FILE *__s, const wchar_t *__format,
			      __gnuc_va_list __arg);
extern int __nldbl_vwprintf (const wchar_t *__format, __gnuc_va_list __arg);
extern int __nldbl_vswprintf (wchar_t *__s, size_t __n,
			      const wchar_t *__format, __gnuc_va_list __arg);
/* These macros take no parameters, so they also rename a function whose address is taken. With
   them, wprintf(L"%Lf", x) calls __nldbl_wprintf, which fetches 8 bytes for x; a 16-byte fetch
   would misread x and the arguments after it. */
# define fwprintf __nldbl_fwprintf
# define wprintf __nldbl_wprintf
# define swprintf __nldbl_swprintf
# define vfwprintf __nldbl_vfwprintf
# define vwprintf __nldbl_vwprintf
# define vswprintf __nldbl_vswprintf
# if !__GLIBC_USE (DEPRECATED_SCANF)
/* In the __isoc99_ variants %a is C99's floating conversion; in the older GNU ones below, an "a"
   before s, S or [ asks for an allocated buffer. */
extern int __nldbl___isoc99_fwscanf (__FILE *__stream,
				     const wchar_t *__format, ...);
extern int __nldbl___isoc99_wscanf (const wchar_t *__format, ...);
extern int __nldbl___isoc99_swscanf (const wchar_t *__s,
				     const wchar_t *__format, ...);
#  define fwscanf __nldbl___isoc99_fwscanf
#  define wscanf __nldbl___isoc99_wscanf
#  define swscanf __nldbl___isoc99_swscanf
# else
extern int __nldbl_fwscanf (__FILE *__stream, const wchar_t *__format, ...);
extern int __nldbl_wscanf (const wchar_t *__format, ...);
extern int __nldbl_swscanf (const wchar_t *__s, const wchar_t *__format,
			    ...);
#  define fwscanf __nldbl_fwscanf
#  define wscanf __nldbl_wscanf
#  define swscanf __nldbl_swscanf
# endif
#endif

#ifdef __USE_ISOC99
/* <wchar.h> maps these to the C library's functions of a 16-byte long
   double when it cannot redirect them.  */
# undef vfwscanf
# undef vwscanf
# undef vswscanf
/* With both types 8 bytes, wcstod already returns the full long double value and takes the same
   arguments. */
# define wcstold wcstod
# if !__GLIBC_USE (DEPRECATED_SCANF)
extern int __nldbl___isoc99_vfwscanf (__FILE *__s, const wchar_t *__format,
				      __gnuc_va_list __arg);
extern int __nldbl___isoc99_vwscanf (const wchar_t *__format,
				     __gnuc_va_list __arg);
extern int __nldbl___isoc99_vswscanf (const wchar_t *__s,
				      const wchar_t *__format,
				      __gnuc_va_list __arg);
/* The va_list forms follow the same DEPRECATED_SCANF choice as fwscanf and its companions, so a
   format reads alike through either. */
#  define vfwscanf __nldbl___isoc99_vfwscanf
#  define vwscanf __nldbl___isoc99_vwscanf
#  define vswscanf __nldbl___isoc99_vswscanf
# else
extern int __nldbl_vfwscanf (__FILE *__s, const wchar_t *__format,
			     __gnuc_va_list __arg);
extern int __nldbl_vwscanf (const wchar_t *__format, __gnuc_va_list __arg);
extern int __nldbl_vswscanf (const wchar_t *__s, const wchar_t *__format,
			     __gnuc_va_list __arg);
#  define vfwscanf __nldbl_vfwscanf
#  define vwscanf __nldbl_vwscanf
#  define vswscanf __nldbl_vswscanf
# endif
#endif

#ifdef __USE_GNU
/* Only the name is replaced, so the locale argument passes through to wcstod_l unchanged. */
# define wcstold_l wcstod_l
#endif
