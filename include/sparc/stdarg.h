/* Variable arguments on the sparc targets: the argument words follow one
   another from %fp+68, where the prologue of a variadic function stores
   the register words.  A structure argument travels as the address of a
   copy, one word; every other argument takes a multiple of 4 bytes.  The
   va_list is the pointer that the C library's v*printf functions expect. */
#ifndef _STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
typedef char *__gnuc_va_list;
typedef char *va_list;
#define __va_size(t) ((sizeof(t) + sizeof(int) - 1) / sizeof(int) * sizeof(int))
/* The type operators of structures and unions, as __typecode gives them. */
#define __va_isstruct(t) (__typecode(t) == 9 || __typecode(t) == 10)
/* The words after the last named parameter's: a structure parameter's word
   is its copy's address, which __argword names. */
#define va_start(ap, last) \
  ((void)((ap) = (char *)&__argword(last) + __va_size(__argword(last))))
#define va_arg(ap, t)                                                     \
  (__va_isstruct(t) ? **(t **)(((ap) += sizeof(char *)) - sizeof(char *)) \
                    : *(t *)(((ap) += __va_size(t)) - __va_size(t)))
#define va_end(ap) ((void)0)
/* The va_list is a pointer: a copy resumes where the original stands. */
#define va_copy(d, s) ((void)((d) = (s)))
#define __va_copy(d, s) va_copy(d, s)
#endif
