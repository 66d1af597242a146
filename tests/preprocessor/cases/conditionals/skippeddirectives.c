/* Directives inside a group not taken: only their names count, but
 * what the rest of their lines holds is still read for its effects. */
#if 0
#define A "unterminated
#define B 'x
#define C /* a comment
   over lines */ 1
#define D first \
   second
#include <nonexistent.h> // not looked for
#undef
#foo bar
# 99 "renamed.c"
#elif 0 /* still skipped */
#define E 2
#else
#define F 3 /* taken */
#endif
A B C D E F __LINE__
#if 1
#else
#if 0
#elif 1
#define G 
'
#else garbage
#endif
#else
#endif
G __LINE__ __FILE__
