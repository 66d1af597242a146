/* A function-like macro name at the end of a line is no call when the
   next line is a directive: the directive is carried out. */
#define f(x) [x]
#define g f
int a = f
#define X 1
;
int b = g
  #undef f
(2);
int c = f
(X);
