/* Stringizing writes one space where the argument's tokens were apart,
   also when they come from a macro's replacement. */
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
