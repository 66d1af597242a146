/* Syntax a conforming compiler must take: structure types declared in
   sizeof and casts, array and function parameters adjusted to
   pointers, calls through every spelling of a function designator,
   braces around scalar and string initializers, trailing commas in
   initializers, a tag and an object of the same name, block-scope
   function declarations, void conditional arms, casts to void, members
   of results called through pointers, and chains of unary operators. */
#include <stdio.h>

struct s { int a; } s;
static int sq(int x) { return x * x; }
static int apply(int g(int), int v) { return g(v); }
static int sum(int a[], int n) { int t = 0; while (n-- > 0) t += a[n]; return t; }
static int first(int m[][3]) { return m[1][2]; }
static struct s make(int a) { struct s r; r.a = a; return r; }
static void noop(void) { }

int main(void)
{
  int (*fp)(int) = &sq;
  struct s (*mk)(int) = make;
  int x = {5};
  char str[] = {"abc"};
  int arr[] = {1, 2, 3,};
  int m[2][3] = {{1, 2, 3,}, {4, 5, 6,},};
  int (*pa)[3] = m;
  double d = {2.5};
  char *p = str;
  int k = 0;
  s.a = sizeof s;
  {
    int later(int);
    k = later(3);
  }
  printf("%d %d %d %d %d\n", (int)sizeof(struct { char c[7]; }),
         (int)sizeof(struct t { int v[3]; } *), fp(3), (*fp)(4), (**fp)(5));
  printf("%d %d %d %d\n", (&sq)(6), apply(sq, 7), apply(&sq, 8), k);
  printf("%d %d %d %d %.1f\n", sum(arr, 3), first(m), (*pa)[1], pa[1][0], d);
  printf("%d %d %s %d %d\n", x, s.a, str, (int)sizeof str, mk(9).a);
  printf("%d %d\n", (*mk)(10).a, make(11).a + make(12).a);
  x ? (void)0 : noop();
  (void)sq(2);
  (void)(x = x + 1, x++);
  *(char *)p += 1;
  p[1] = (char)(p[1] - 1);
  printf("%d %s %d %d %d %d\n", x, str, - -x, !!x, ~~x, -~x);
  printf("%d %d\n", *&x, (int)sizeof(int (*)(struct s)));
  return 0;
}

int later(int v) { return v * 100; }
