/* The space before (x) makes f object-like, so f(1) becomes (x)(1). */
#define f (x)
f f(1)
