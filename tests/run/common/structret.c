/* Structures returned by value: the C library's div and ldiv, and our own
   functions returning structures of 1, 2, 3, 4, 8 and 12 bytes, called
   directly, through pointers, nested in arguments and from functions that
   return structures themselves.  (x86/win32 returns those of 1, 2, 4 and
   8 bytes in registers, the others through a hidden address.) */
#include <stdio.h>
#include <stdlib.h>

struct c1 { char c; };
struct s2 { short s; };
struct s3 { char a, b, c; };
struct s4 { short a, b; };
struct s8 { int a, b; };
struct s12 { int a, b, c; };

static struct c1 mk1(int c) { struct c1 r; r.c = (char)c; return r; }
static struct s2 mk2(int c) { struct s2 r; r.s = (short)(c * 100); return r; }
static struct s3 mk3(int a) {
  struct s3 r;
  r.a = (char)a; r.b = (char)(a + 1); r.c = (char)(a + 2);
  return r;
}
static struct s4 mk4(int a, int b) { struct s4 r; r.a = (short)a; r.b = (short)b; return r; }
static struct s8 mk8(int a, int b) { struct s8 r; r.a = a; r.b = b; return r; }
static struct s12 mk12(int a) { struct s12 r; r.a = a; r.b = a * 2; r.c = a * 3; return r; }

/* Returns a structure built from calls that return structures. */
static struct s8 both(int n, int d) {
  div_t q = div(n, d);
  struct s8 r = mk8(q.quot, q.rem);
  if (n > 100)
    return both(n / 10, d);
  r.a += mk4(1, 2).b;
  return r;
}

static int sum8(struct s8 v, int k) { return v.a * k + v.b; }

int main(void) {
  div_t d = div(17, 5);
  ldiv_t l = ldiv(-100L, 7L);
  struct s8 (*fp)(int, int) = mk8;
  struct s4 (*fq)(int, int) = mk4;
  struct s12 t = mk12(5);
  struct s3 u = mk3(40);
  struct s8 e;
  struct s4 q;
  printf("%d %d %ld %ld\n", d.quot, d.rem, l.quot, l.rem);
  printf("%d %d\n", div(-7, 2).quot, div(-7, 2).rem);
  e = fp(3, 4);
  q = fq(7, -8);
  printf("%d %d %d %d %d %d\n", e.a, e.b, q.a, q.b, mk1('x').c, mk2(3).s);
  printf("%d %d %d %d %d %d\n", t.a, t.b, t.c, u.a, u.b, u.c);
  printf("%d %d\n", sum8(mk8(2, 9), 10), sum8(fp(mk4(5, 6).a, div(9, 4).rem), 100));
  e = both(12345, 7);
  printf("%d %d\n", e.a, e.b);
  printf("%d\n", mk12(mk8(1, 2).b).c + mk3(mk2(1).s).c);
  return 0;
}
