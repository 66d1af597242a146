/* Variable arguments on the alpha target.  Every argument takes whole
   8-byte words.  A variadic function's prologue stores the six register
   words twice, as integers at the base of the va_list and as floating
   values 48 bytes below it; the words beyond the sixth follow the integer
   ones in the caller's frame.  The va_list is the C library's: the base
   and the byte offset of the next argument word, handed by value to its
   v*printf functions.  A floating word within the first six is read from
   the floating copy, every other word from the integer one. */
#ifndef _STDARG_H
#define _STDARG_H
#define _ANSI_STDARG_H_
typedef struct {
  char *__base;
  int __offset;
} __gnuc_va_list;
typedef __gnuc_va_list va_list;
#define __va_size(t) ((sizeof(t) + 7) / 8 * 8)
/* FLOAT and DOUBLE, the type operators that __typecode gives first. */
#define __va_isfloat(t) (__typecode(t) <= 2)
/* The integer copy of a parameter's word: a floating parameter of the
   first six words lives in the floating copy, below the base (the first
   word's integer copy); one beyond them is in the integer words. */
#define __va_word(p) ((char *)&(p) + (__va_isfloat(p) ? 48 : 0))
#define __va_intword(ap, p)                                              \
  ((char *)&(p) + (__va_isfloat(p) && (char *)&(p) < (ap).__base ? 48 : 0))
#define va_start(ap, last)                             \
  ((void)((ap).__base = __va_word(__firstarg),         \
          (ap).__offset = __va_intword(ap, last) - (ap).__base + __va_size(last)))
#define va_arg(ap, t)                                                  \
  (*(t *)((ap).__offset += __va_size(t),                               \
          (ap).__base + (ap).__offset - __va_size(t) -                 \
              (__va_isfloat(t) && (ap).__offset <= 48 ? 48 : 0)))
#define va_end(ap) ((void)0)
/* The base and the offset are the whole state: a copy of the structure
   resumes where the original stands. */
#define va_copy(d, s) ((void)((d) = (s)))
#define __va_copy(d, s) va_copy(d, s)
#endif
