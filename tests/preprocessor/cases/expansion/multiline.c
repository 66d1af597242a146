/* Arguments, and even the opening parenthesis, may follow on later lines, giving 1+2 and 3+4. */
#define f(a,b) a+b
f(1,
2)
next
f
(3,4)
