/* Variable arguments: the arguments follow the last named one in memory,
   each in a multiple of int's size.  Used in place of the host compiler's
   header, whose macros name that compiler's builtins. */
#ifndef _STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
typedef char *__gnuc_va_list;
typedef char *va_list;
#define __va_size(t) ((sizeof(t) + sizeof(int) - 1) / sizeof(int) * sizeof(int))
#define va_start(ap, last) ((void)((ap) = (char *)&(last) + __va_size(last)))
#define va_arg(ap, t) (*(t *)(((ap) += __va_size(t)) - __va_size(t)))
#define va_end(ap) ((void)0)
#endif
