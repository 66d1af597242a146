/* Common definitions, in place of the host compiler's header (whose
   offsetof names that compiler's builtin).  The C library's headers ask
   for single names with __need_size_t and the like; a plain include
   defines everything.  size_t and ptrdiff_t are the machine's types
   (__SIZE_TYPE__, __PTRDIFF_TYPE__, given by the build); wchar_t is the
   C library's wide character type, __WCHAR_TYPE__ (the build gives the
   compiler the same choice with -wchar_t=), or the compiler's default
   unsigned short. */
#if !defined(__need_size_t) && !defined(__need_ptrdiff_t) && \
    !defined(__need_wchar_t) && !defined(__need_wint_t) && \
    !defined(__need_NULL)
#define __need_size_t
#define __need_ptrdiff_t
#define __need_wchar_t
#define __need_NULL
#define __need_offsetof
#endif

#if defined(__need_size_t) && !defined(_SIZE_T)
#define _SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#if defined(__need_ptrdiff_t) && !defined(_PTRDIFF_T)
#define _PTRDIFF_T
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif
#if defined(__need_wchar_t) && !defined(_WCHAR_T)
#define _WCHAR_T
#ifdef __WCHAR_TYPE__
typedef __WCHAR_TYPE__ wchar_t;
#else
typedef unsigned short wchar_t;
#endif
#endif
#if defined(__need_wint_t) && !defined(_WINT_T)
#define _WINT_T
typedef __WINT_TYPE__ wint_t;
#endif
#if defined(__need_NULL)
#undef NULL
#define NULL ((void *)0)
#endif
#if defined(__need_offsetof) && !defined(offsetof)
#define offsetof(type, member) ((size_t)&((type *)0)->member)
#endif

#undef __need_size_t
#undef __need_ptrdiff_t
#undef __need_wchar_t
#undef __need_wint_t
#undef __need_NULL
#undef __need_offsetof
