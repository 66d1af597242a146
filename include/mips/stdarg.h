/* Variable arguments on the mips target (o32): the argument words follow
   one another from the caller's argument area, where the prologue of a
   variadic function stores $4-$7.  An argument starts at a multiple of its
   type's alignment, at least 4 (so doubles, and structures holding them,
   at a multiple of 8), and the next follows its last byte.  The va_list is
   the pointer that the C library's v*printf functions expect. */
#ifndef _STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
typedef char *__gnuc_va_list;
typedef char *va_list;
#define __va_size(t) ((sizeof(t) + sizeof(int) - 1) / sizeof(int) * sizeof(int))
#define __va_align(t) \
  ((unsigned)&((struct { char __c; t __x; } *)0)->__x > 4 ? 8u : 4u)
#define __va_round(ap, t) \
  ((char *)(((unsigned)(ap) + __va_align(t) - 1) & ~(__va_align(t) - 1)))
#define va_start(ap, last) ((void)((ap) = (char *)&(last) + __va_size(last)))
#define va_arg(ap, t) \
  (*(t *)(((ap) = __va_round(ap, t) + __va_size(t)) - __va_size(t)))
#define va_end(ap) ((void)0)
/* The va_list is a pointer: a copy resumes where the original stands. */
#define va_copy(d, s) ((void)((d) = (s)))
#define __va_copy(d, s) va_copy(d, s)
#endif
