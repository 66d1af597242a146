/* An argument used several times is expanded the same way for each use. */
#define TWICE(x) x x
#define THRICE(x) x (x) x
#define ONE 1
#define F(a, b) a + b
#define SELF SELF + ONE
#define ID(x) x
TWICE(ONE)
THRICE(F(ONE, 2))
TWICE(SELF)
TWICE(ID(ID)(ONE))
TWICE(__LINE__) THRICE(
__LINE__)
/* a diagnostic while expanding the argument is given for every use */
TWICE(F(1))
THRICE(ID(1, 2) ONE)
#define PAIR(x) x ## _a x #x x
PAIR(ONE)
