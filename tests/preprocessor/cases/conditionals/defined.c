/*
 * Tests defined with and without parentheses, then incomplete uses and undefined names.
 */
#define X
#if defined X && defined(X) && !defined Y && !defined(Y)
ok
#endif
#if defined
#endif
#if defined(X
#endif
#if defined 1
#endif
#if UNDEFINED_MACRO
no
#else
zero
#endif
#if UNDEFINED_MACRO(1)
#endif
#ifdef __LINE__
linedef
#endif
