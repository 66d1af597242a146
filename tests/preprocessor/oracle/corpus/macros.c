/* Macro-heavy input: nesting, rescanning, hide sets, # and ##. */
#define CAT(a, b) a ## b
/* The extra level expands arguments before pasting: XCAT(N, 0) gives 30, while CAT(N, 0) would
   give N0. */
#define XCAT(a, b) CAT(a, b)
#define STR(x) #x
/* Likewise XSTR(N) gives "3", whereas STR(N) would give "N". */
#define XSTR(x) STR(x)
#define ID(x) x
#define TWICE(f, x) f(f(x))
#define INC(x) ((x) + 1)
#define APPLY(m, a, b) m(a, b)
#define SELF SELF + 1
#define MUTUAL_A MUTUAL_B a
#define MUTUAL_B MUTUAL_A b
#define EMPTY
#define LPAREN (
#define COMMA ,
#define F(x) [x]
#define G F
#define H(x) G(x) G
#define N 3
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define PREFIX pre_
#define NAME(n) XCAT(PREFIX, n)
#define ARR(t, n) t NAME(arr)[n]
#define CALL(f, args) f args
#define ARGS (1, 2)
#define STRUCT(tag, body) struct tag body
#define FIELD(t, n) t n;
#define SQUARE(x) ((x) * (x))

int CAT(foo, bar) = XCAT(N, 0);
const char *s1 = STR(a + b   "q\n" 'c');
const char *s2 = XSTR(N) XSTR(MAX(1, 2));
int t = TWICE(INC, N);
int m = APPLY(MAX, N, 4);
int self = SELF;
/* MUTUAL_A becomes MUTUAL_B a, then MUTUAL_A b a, where the hidden name stops the recursion. */
int mu = MUTUAL_A;
int e = ID(EMPTY) 1 EMPTY;
/* Gives [1] [2]: the trailing G becomes F, which takes (2) from after the call. */
int f = H(1)(2);
ARR(int, N);
int c = CALL(MAX, ARGS);
STRUCT(point, { FIELD(int, x) FIELD(int, y) });
int sq = SQUARE(SQUARE(N + 1));
int multi = MAX(1,
                2);
/* The ID produced by ID's own expansion stays hidden, so this ends as ID(3). */
int q = ID(ID)(N);
long big = CAT(12, L) + CAT(0x, 1f) + CAT(., 5);
#if defined(CAT) && MAX(2, 3) == 3 && !defined NOPE && (N << 2) == 12
int cond_ok;
#elif 1
int cond_bad;
#endif
#if (-1 < 0) && (0x7fffffff + 0 > 0) && ('a' == 97) && (10 - 5 - 2 == 3)
int arith_ok;
#endif
#undef N
#define N 4
/* Macros expand at the point of use, so N is 4 here but was 3 above. */
int n2 = N;
#ifdef SELF
int has_self;
#endif
#ifndef UNDEFINED_THING
int no_undefined;
#endif
