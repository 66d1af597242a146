/* The replacement of a call hides what hid both the name and the closing
   parenthesis, plus the name: tokens brought in after the call expand. */
#define CAT2(a,b) a##b
#define CAT(a,b) CAT2(a,b)
#define AB(x) CAT(x,y)
CAT(A,B)(x)
#define f(a) a*g
#define g(a) f(a)
f(2)(9)
#define h(x) x h
h(h(1))
#define id(x) x
#define rec id(rec)
rec
id(id)(1)
#define obj(x) obj
obj(1)(2)
#define q(x) x
#define r(x) q(x
r(r)(1)))
