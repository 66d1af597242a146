/* Structures and unions of many sizes and alignments passed and
   returned by value: directly, through function pointers (also from a
   table and through a returned pointer), and through varargs, where
   va_arg reads them back; the callee's copy is its own. */
#include <stdarg.h>
#include <stdio.h>

struct c1 { char a; };
struct c3 { char a, b, c; };
struct s6 { short a, b, c; };
struct i2 { int a, b; };
struct mix { char c; double d; short s; };
struct fl { float f; float g; };
struct big { int v[9]; char tag; };
union u { int i; char c[8]; double d; };

static struct c1 mk1(int a) { struct c1 r; r.a = (char)a; return r; }
static struct c3 mk3(int a) { struct c3 r; r.a = (char)a; r.b = (char)(a + 1); r.c = (char)(a + 2); return r; }
static struct s6 mk6(int a) { struct s6 r; r.a = (short)a; r.b = (short)-a; r.c = (short)(a * 3); return r; }
/* ~a equals -a - 1, so sumi2 of the result is 2a - 1: 9319 for 0x1234. */
static struct i2 mki2(int a) { struct i2 r; r.a = a; r.b = ~a; return r; }
static struct mix mkmix(int a) { struct mix r; r.c = (char)a; r.d = a / 4.0; r.s = (short)(a * 100); return r; }
static struct fl mkfl(int a) { struct fl r; r.f = a * 0.5f; r.g = -a * 0.25f; return r; }
static struct big mkbig(int a)
{
  struct big r;
  int i;
  for (i = 0; i < 9; i++)
    r.v[i] = a * i;
  r.tag = 'z';
  return r;
}
/* Storing 0 through d first gives the bytes of d beyond i a known value. */
static union u mku(int a) { union u r; r.d = 0; r.i = a; return r; }

static int sum1(struct c1 x) { return x.a; }
static int sum3(struct c3 x) { int s = x.a + x.b + x.c; x.a = 0; return s; }
static int sum6(struct s6 x) { return x.a * 7 + x.b * 5 + x.c; }
static int sumi2(struct i2 x) { return x.a * 3 + x.b; }
static double summix(struct mix x) { return x.c + x.d + x.s; }
static double sumfl(struct fl x) { return x.f - x.g; }
static int sumbig(struct big x)
{
  /* The sum starts from the member after the array, so both ends of the structure must arrive
     intact: mkbig(2) gives 72 from v plus 122 for an ASCII 'z', 194. */
  int i, s = x.tag;
  for (i = 0; i < 9; i++)
    s += x.v[i];
  /* Changes the callee's copy alone; main prints b.v[0] after such a call and expects the 0 that
     mkbig stored. */
  x.v[0] = -1;
  return s;
}
static int sumu(union u x) { return x.i; }

/* a mix of small structures after scalars, so that some go in
   registers and some on the stack where the convention allows */
static double spread(int a, struct c3 b, double c, struct mix d, char e,
                     struct fl f, struct big g, struct s6 h)
{
  /* With main's arguments the terms are 1 + 9 + 0.5 + 303.75 + 65 + 3.75 + 230 - 10, which is 603
     in ASCII. */
  return a + sum3(b) + c + summix(d) + e + sumfl(f) + sumbig(g) + sum6(h);
}

static struct mix passthru(struct mix m) { m.s++; return m; }
/* Takes no arguments and returns a pointer to a function from struct mix to struct mix. */
static struct mix (*getpass(void))(struct mix) { return passthru; }

/* n counts pairs, each an int tag followed by a value. The tag picks the type va_arg reads, 0
   meaning a plain double, and must match what the caller passed, since va_arg cannot check it. */
static double vsum(int n, ...)
{
  va_list ap;
  double t = 0;
  va_start(ap, n);
  while (n-- > 0) {
    switch (va_arg(ap, int)) {
    case 1: t += sum1(va_arg(ap, struct c1)); break;
    case 3: t += sum3(va_arg(ap, struct c3)); break;
    case 6: t += sum6(va_arg(ap, struct s6)); break;
    case 8: t += sumi2(va_arg(ap, struct i2)); break;
    case 9: t += summix(va_arg(ap, struct mix)); break;
    case 10: t += sumfl(va_arg(ap, struct fl)); break;
    case 36: t += sumbig(va_arg(ap, struct big)); break;
    case 99: t += sumu(va_arg(ap, union u)); break;
    case 0: t += va_arg(ap, double); break;
    }
  }
  va_end(ap);
  return t;
}

int main(void)
{
  struct c3 (*f3)(int) = mk3;
  struct mix (*fm)(int) = mkmix;
  struct big (*fb)(int) = mkbig;
  int (*sums[3])(struct i2) = {sumi2, sumi2, sumi2};
  struct big b = mkbig(2);
  struct mix m = mkmix(9);
  int i;
  printf("%d %d %d %d\n", sum1(mk1(-5)), sum3((*f3)(10)), sum6(mk6(4)),
         sumi2(mki2(0x1234)));
  printf("%.3f %.3f %d %d\n", summix((*fm)(7)), sumfl(mkfl(3)),
         sumbig((*fb)(1)), sumu(mku(-77)));
  printf("%d %d\n", sumbig(b), b.v[0]);
  for (i = 0; i < 3; i++)
    printf("%d ", (*sums[i])(mki2(i * 1000)));
  printf("\n");
  printf("%.3f\n", spread(1, mk3(2), 0.5, mkmix(3), 'A', mkfl(5), mkbig(3),
                          mk6(-2)));
  /* s starts at 900 and gains one per trip through passthru: 901 here, then 902 and 903 on the
     next line, while c and d keep 9 and 2.25. */
  m = (*getpass())(m);
  m = getpass()(passthru(m));
  printf("%d %.3f %d\n", m.c, m.d, m.s);
  /* Nine pairs, adding up to 3 + 15 + 25 + 11 + 708.75 + 0.125 + 6 + 446 + 10 = 1224.875. */
  printf("%.3f\n", vsum(9, 1, mk1(3), 3, mk3(4), 6, mk6(5), 8, mki2(6), 9,
                        mkmix(7), 0, 0.125, 10, mkfl(8), 36, mkbig(9), 99,
                        mku(10)));
  /* Members are read straight from the returned values, with no variable in between: 32 + 200 + 3
     = 235. */
  printf("%d\n", mkbig(4).v[8] + mkmix(2).s + (*f3)(1).c);
  return 0;
}
