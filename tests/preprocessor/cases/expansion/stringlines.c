/* A line break inside a call's argument is whitespace to stringizing. */
#define s(x) #x
#define f(x) x
s(f
(1)) s(a
b) s(
  c) s(d
)
