/* Passes ## inside arguments, where it is an ordinary token and pastes nothing. */
#define f(x) x
#define g(a) f(a)
g(x ## y)
f(##)
