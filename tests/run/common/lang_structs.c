/* Structures of many sizes passed and returned by value, directly,
   through function pointers and along chains of calls; assignment of
   structures and unions; nested structures and arrays of them. */
#include <stdio.h>

/* Checks that structures survive being passed and returned by value, using byte sums for most
   sizes and member arithmetic for the double and float ones. The MAKE macro generates a family of
   functions per type, whose test function main calls. The remaining types have small makers whose
   results feed directly into use. nested then moves whole rectangles and unions around and prints
   their members. */
struct s1 { char a; };
struct s2 { char a, b; };
struct s3 { char a[3]; };
struct s4 { short a, b; };
struct s5 { char a[5]; };
struct s6 { short a[3]; };
struct s7 { char a[7]; };
struct s8 { int a, b; };
struct s12 { int a; short b; char c; int d; };
struct s16 { double d; int i, j; };
struct s100 { char c[100]; };
struct sd { double d; };
struct sf { float f; };
struct sff { float f, g; };

/* make fills each byte from a seed, bump adds k to each byte of its own copy, and sum folds the
   bytes with weight 3 so that swapped bytes change the result. The mask keeps the sum nonnegative.
   The last column is 1 when the calls left a untouched. For s1 with N 1 the row is 1, 4, 6, 4, 1:
   pass adds 3, fp adds 5, and -3 undoes the pass before another one. */
#define MAKE(T, N) \
  static struct T make_##T(int seed) { \
    struct T r; int i; unsigned char *p = (unsigned char *)&r; \
    for (i = 0; i < (int)sizeof r; i++) p[i] = (unsigned char)(seed + i * 7); \
    return r; } \
  static struct T bump_##T(struct T x, int k) { \
    int i; unsigned char *p = (unsigned char *)&x; \
    for (i = 0; i < (int)sizeof x; i++) p[i] = (unsigned char)(p[i] + k); \
    return x; } \
  static int sum_##T(struct T x) { \
    int i; unsigned s = 0; unsigned char *p = (unsigned char *)&x; \
    for (i = 0; i < (int)sizeof x; i++) s = s * 3 + p[i]; \
    return (int)(s & 0xffffff); } \
  static struct T pass_##T(struct T x) { return bump_##T(bump_##T(x, 1), 2); } \
  static void test_##T(void) { \
    struct T a = make_##T(N), b; \
    struct T (*fp)(struct T, int) = bump_##T; \
    int before = sum_##T(a); \
    b = pass_##T(a); \
    printf("%-5s %8d %8d %8d %8d %d\n", #T, before, sum_##T(b), \
           sum_##T(fp(a, 5)), sum_##T(pass_##T(fp(b, -3))), sum_##T(a) == before); }

/* Each use needs its structure defined above and yields a test function that main has to call by
   name. */
MAKE(s1, 1) MAKE(s2, 2) MAKE(s3, 3) MAKE(s4, 4) MAKE(s5, 5) MAKE(s6, 6)
MAKE(s7, 7) MAKE(s8, 8) MAKE(s12, 12) MAKE(s100, 100)

static struct s16 mk16(double d, int i) { struct s16 r; r.d = d; r.i = i; r.j = -i; return r; }
static struct sd mkd(double d) { struct sd r; r.d = d * 2; return r; }
static struct sf mkf(float f) { struct sf r; r.f = f + 1; return r; }
static struct sff mkff(float f) { struct sff r; r.f = f; r.g = -f; return r; }
/* The weights tell the members apart; main's call gives 0.25 + 30 - 300 + 3 + 7 + 3 - 2.25 = -259. */
static double use(struct s16 a, struct sd b, int k, struct sf c, struct sff e)
{
  return a.d + a.i * 10 + a.j * 100 + b.d + k + c.f + e.f * e.g;
}

struct point { int x, y; };
struct rect { struct point lo, hi; char name[6]; };
union u { int i; unsigned char c[4]; struct point p; };

/* Works on a copy, so the caller's rectangle keeps its size and name unless the result is assigned
   back. */
static struct rect grow(struct rect r, int by)
{
  r.lo.x -= by; r.lo.y -= by; r.hi.x += by; r.hi.y += by;
  r.name[0] = 'G';
  return r;
}

static struct point mid(struct rect r)
{
  struct point p;
  p.x = (r.lo.x + r.hi.x) / 2;
  p.y = (r.lo.y + r.hi.y) / 2;
  return p;
}

static void nested(void)
{
  struct rect rs[3], t;
  union u a, b;
  int i;
  for (i = 0; i < 3; i++) {
    rs[i].lo.x = i; rs[i].lo.y = i * 2; rs[i].hi.x = i + 10; rs[i].hi.y = i * 3 + 5;
    rs[i].name[0] = 'b'; rs[i].name[1] = 'o'; rs[i].name[2] = 'x';
    rs[i].name[3] = (char)('0' + i); rs[i].name[4] = 0;
  }
  /* t keeps the old rs[0], which the next line overwrites; rs[2] is read before it receives t. */
  t = rs[0];
  rs[0] = grow(rs[2], 4);
  rs[2] = t;
  /* Growing moves both corners by the same amount in opposite directions, so their sum, and with
     it the midpoint, stays the same. */
  for (i = 0; i < 3; i++)
    printf("%s %d %d %d %d mid %d %d\n", rs[i].name, rs[i].lo.x, rs[i].lo.y,
           rs[i].hi.x, rs[i].hi.y, mid(rs[i]).x, mid(grow(rs[i], i)).y);
  printf("%d\n", grow(grow(rs[1], 1), 2).hi.x);
  a.p.x = 5; a.p.y = 6;
  b = a;
  a.p.x = 9;
  printf("%d %d %d\n", b.p.x, b.p.y, a.p.x);
  /* mid runs once and both corners receive its result, (7, 7), leaving an empty rectangle. */
  rs[1].lo = rs[1].hi = mid(rs[0]);
  printf("%d %d %d %d\n", rs[1].lo.x, rs[1].lo.y, rs[1].hi.x, rs[1].hi.y);
}

int main(void)
{
  struct sff ff = mkff(1.5f);
  test_s1(); test_s2(); test_s3(); test_s4(); test_s5(); test_s6();
  test_s7(); test_s8(); test_s12(); test_s100();
  printf("%g\n", use(mk16(0.25, 3), mkd(1.5), 7, mkf(2.0f), ff));
  printf("%g %g %g\n", mk16(-1, 2).d, mkd(3).d, mkf(4).f);
  nested();
  return 0;
}
