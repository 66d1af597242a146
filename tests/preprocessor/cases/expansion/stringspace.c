/* Stringizing writes one space where the argument's tokens were apart,
   also when they come from a macro's replacement, and where a macro or
   a parameter that stood after whitespace was replaced by nothing. */
#define s(x) #x
#define xs(x) s(x)
#define T unsigned short
#define E
#define U T
#define W(x) [x]
#define P (x)
#define id(x) x
xs(T) xs(int T) xs(a E b) xs(a U) xs(-E-) xs(a P) xs(T*)
xs(a id( b)) xs(a(id(T))) xs(a W(1)) xs(aW(1)) xs( T ) xs(T  const)
#define S2(y) s(a y)
S2(T) S2(x) S2( T )
#define PST(x) s(a x##y)
PST(b)
#define F()
#define Q(x) a x+
#define R(x) a x
xs(a E+) xs(a F()+) xs(a E E+) xs(|E|) xs(a E/**/+) xs(a id()+) xs(Q())
xs(R()+) xs(R(E)+) xs(a Q(E)) xs(id(E)+) xs(E a E)
