/* A function-like macro's name at end of input, with no parenthesis, stays as f. */
#define f(x) x
f
