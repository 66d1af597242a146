/* Redefinition is compatible when tokens, parameter names and places of whitespace match, whatever
   the amount of whitespace. */
#define A 1 + 2
#define A 1  +  2
#define A 1+2
#define A 1 + 3
#define F(x) x
#define F(y) y
#define F x
#define G(a,b) a b
#define G(a,b) a b
