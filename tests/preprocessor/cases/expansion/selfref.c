/* A macro's own name is not expanded again inside its replacement, so A B ends as A B. */
#define f(a) a f
f(1)
#define x x + 1
x
#define A B
#define B A
A B
