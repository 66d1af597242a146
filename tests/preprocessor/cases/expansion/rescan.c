/* f(g) yields g, which rescanning joins with the following (1) to give [1]. */
#define f(x) x
#define g(y) [y]
f(g)(1)
