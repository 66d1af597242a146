/* Calls macros with too few, too many and matching arguments; f() passes one empty argument. */
#define f(x) x
#define g(a,b) a b
#define h() H
f()
g(1)
g(1,2,3)
h()
h(1)
f(1,2) after
