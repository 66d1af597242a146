/* Variable arguments on the x86 targets: every argument follows the one
   before it on the stack, in a multiple of int's size (structures too,
   copied whole).  Used in place of the C library's compiler header, whose
   macros name that compiler's builtins; the va_list is the pointer that
   the C library's v*printf functions expect. */
#ifndef _STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
typedef char *__gnuc_va_list;
typedef char *va_list;
#define __va_size(t) ((sizeof(t) + sizeof(int) - 1) / sizeof(int) * sizeof(int))
#define va_start(ap, last) ((void)((ap) = (char *)&(last) + __va_size(last)))
#define va_arg(ap, t) (*(t *)(((ap) += __va_size(t)) - __va_size(t)))
#define va_end(ap) ((void)0)
/* The va_list is a pointer: a copy resumes where the original stands. */
#define va_copy(d, s) ((void)((d) = (s)))
#define __va_copy(d, s) va_copy(d, s)
#endif
