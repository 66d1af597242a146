/* Unnamed struct and union members: reads and writes through . and ->,
   nested ones, qualifiers, initializers with and without inner braces,
   sizes and offsets. */
#include <stdio.h>
#include <stddef.h>

struct s {
  int a;
  union { int b; float c; struct { short lo, hi; } h; };
  struct { char x, y; };
  int d;
};
union word { struct { unsigned char b0, b1, b2, b3; }; unsigned w; };
struct s g = { 1, 2, 'p', 'q', 4 };

int main(void) {
  struct s v = { 1, { 2 }, { 'p', 'q' }, 4 };
  struct s *p = &v;
  const struct s cv = { 5, { 6 }, { 'r', 's' }, 7 };
  union word w;
  printf("%d %d %c %c %d %d\n", v.a, v.b, v.x, v.y, v.d, (int)sizeof v);
  p->b = 42;
  p->y = 'z';
  printf("%d %c %d %d\n", v.b, v.y, p->d, cv.b + cv.d);
  v.h.lo = 3;
  v.h.hi = 9;
  printf("%d %d %d\n", v.h.lo, v.h.hi, v.b != 42);
  w.w = 0x01020304;
  printf("%d %d %d\n", w.b0 + w.b3, (int)sizeof w, (int)offsetof(struct s, d));
  printf("%d %d %c %c %d\n", g.a, g.b, g.x, g.y, g.d);
  return 0;
}
