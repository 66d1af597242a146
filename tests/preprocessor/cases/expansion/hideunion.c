/* f(1) becomes g(1), then 1 f; that inner f stays hidden, leaving (2) unused. */
#define f(x) g(x)
#define g(x) x f
f(1)(2)
