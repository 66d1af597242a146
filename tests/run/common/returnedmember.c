/* Members of members of returned structures, used as arguments, in
   initializers, conditions and arithmetic, and dropped by a statement:
   each call is made once, in order, and its members read back. */
#include <stdio.h>

struct vec { float x, y; };
struct big { int id; char tag[10]; double w; };
struct holder { struct vec v; struct big b; short n; };

static int calls;

static struct holder make(int k) {
  struct holder h;
  calls++;
  h.v.x = k * 1.5f;
  h.v.y = -k;
  h.b.id = 101 * k;
  sprintf(h.b.tag, "t%d", k);
  h.b.w = k / 4.0;
  h.n = (short)(k * 7);
  return h;
}

static int use(int v) { return v; }
static double used(double v) { return v; }

int main(void) {
  int x = make(1).b.id, y;
  double d;
  printf("%d %d\n", x, calls);
  printf("%d %c %g\n", use(make(2).b.id), make(3).b.tag[1], make(4).b.w);
  printf("%d\n", calls);
  d = used(make(5).v.x + make(6).v.y);
  printf("%g %d\n", d, calls);
  y = make(7).b.id == 707 ? make(8).n : make(9).b.tag[0];
  printf("%d %d\n", y, calls);
  make(10).b.id;
  make(11).v;
  printf("%d\n", calls);
  while (make(12).b.id < 1213 && calls < 20)
    ;
  printf("%d\n", calls);
  printf("%s\n", make(13).b.tag);
  return 0;
}
