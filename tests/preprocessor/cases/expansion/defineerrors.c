/*
 * Gives #define missing or reserved names, bad parameter lists and misplaced # and ##.
 */
#define
#define 3 x
#define __LINE__ 1
#define __STDC__ 1
#define defined 1
#define f(a,) a
#define g(a b) a
#define h(a,a) a
h(1,2)
#define i(
#define j(x #x
#define k(x) # y
k(1)
#define m(x) ## x
m(1)
#define n(x) x ##
n(1)
