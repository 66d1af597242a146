/* <stdio.h>'s formatted input and output for a long double that is the
   8-byte double.  The C library's own functions of these names read and
   write a 16-byte long double; it keeps the double's variants under
   __nldbl_ names, which this compiler reaches by macros, as it has no
   syntax to give a declaration another symbol.  Included at the end of
   <stdio.h>, after its declarations of the public names.  */
#ifndef _STDIO_H
# error "Never include <bits/stdio-ldbl.h> directly; use <stdio.h> instead."
#endif

extern int __nldbl_fprintf (FILE *__stream, const char *__format, ...);
extern int __nldbl_printf (const char *__format, ...);
extern int __nldbl_sprintf (char *__s, const char *__format, ...);
extern int __nldbl_vfprintf (FILE *__s, const char *__format,
			     __gnuc_va_list __arg);
extern int __nldbl_vprintf (const char *__format, __gnuc_va_list __arg);
extern int __nldbl_vsprintf (char *__s, const char *__format,
			     __gnuc_va_list __arg);
#define fprintf __nldbl_fprintf
#define printf __nldbl_printf
#define sprintf __nldbl_sprintf
#define vfprintf __nldbl_vfprintf
#define vprintf __nldbl_vprintf
#define vsprintf __nldbl_vsprintf

#if !__GLIBC_USE (DEPRECATED_SCANF)
extern int __nldbl___isoc99_fscanf (FILE *__stream, const char *__format,
				    ...);
extern int __nldbl___isoc99_scanf (const char *__format, ...);
extern int __nldbl___isoc99_sscanf (const char *__s, const char *__format,
				    ...);
# define fscanf __nldbl___isoc99_fscanf
# define scanf __nldbl___isoc99_scanf
# define sscanf __nldbl___isoc99_sscanf
#else
extern int __nldbl_fscanf (FILE *__stream, const char *__format, ...);
extern int __nldbl_scanf (const char *__format, ...);
extern int __nldbl_sscanf (const char *__s, const char *__format, ...);
# define fscanf __nldbl_fscanf
# define scanf __nldbl_scanf
# define sscanf __nldbl_sscanf
#endif

#if defined __USE_ISOC99 || defined __USE_UNIX98
extern int __nldbl_snprintf (char *__s, size_t __maxlen,
			     const char *__format, ...);
extern int __nldbl_vsnprintf (char *__s, size_t __maxlen,
			      const char *__format, __gnuc_va_list __arg);
# define snprintf __nldbl_snprintf
# define vsnprintf __nldbl_vsnprintf
#endif

#ifdef __USE_ISOC99
/* <stdio.h> maps these to the C library's functions of a 16-byte long
   double when it cannot redirect them.  */
# undef vfscanf
# undef vscanf
# undef vsscanf
# if !__GLIBC_USE (DEPRECATED_SCANF)
extern int __nldbl___isoc99_vfscanf (FILE *__s, const char *__format,
				     __gnuc_va_list __arg);
extern int __nldbl___isoc99_vscanf (const char *__format,
				    __gnuc_va_list __arg);
extern int __nldbl___isoc99_vsscanf (const char *__s, const char *__format,
				     __gnuc_va_list __arg);
#  define vfscanf __nldbl___isoc99_vfscanf
#  define vscanf __nldbl___isoc99_vscanf
#  define vsscanf __nldbl___isoc99_vsscanf
# else
extern int __nldbl_vfscanf (FILE *__s, const char *__format,
			    __gnuc_va_list __arg);
extern int __nldbl_vscanf (const char *__format, __gnuc_va_list __arg);
extern int __nldbl_vsscanf (const char *__s, const char *__format,
			    __gnuc_va_list __arg);
#  define vfscanf __nldbl_vfscanf
#  define vscanf __nldbl_vscanf
#  define vsscanf __nldbl_vsscanf
# endif
#endif

#ifdef __USE_XOPEN2K8
extern int __nldbl_vdprintf (int __fd, const char *__fmt,
			     __gnuc_va_list __arg);
extern int __nldbl_dprintf (int __fd, const char *__fmt, ...);
# define vdprintf __nldbl_vdprintf
# define dprintf __nldbl_dprintf
#endif

#ifdef __USE_GNU
extern int __nldbl_vasprintf (char **__ptr, const char *__f,
			      __gnuc_va_list __arg);
extern int __nldbl___asprintf (char **__ptr, const char *__fmt, ...);
extern int __nldbl_asprintf (char **__ptr, const char *__fmt, ...);
extern int __nldbl_obstack_printf (struct obstack *__obstack,
				   const char *__format, ...);
extern int __nldbl_obstack_vprintf (struct obstack *__obstack,
				    const char *__format,
				    __gnuc_va_list __args);
# define vasprintf __nldbl_vasprintf
# define __asprintf __nldbl___asprintf
# define asprintf __nldbl_asprintf
# define obstack_printf __nldbl_obstack_printf
# define obstack_vprintf __nldbl_obstack_vprintf
#endif
