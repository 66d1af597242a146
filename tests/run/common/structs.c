/* Structures: assignment, passing and returning by value, arrays of
   structures, nested members, pointers to structures and unions. */
#include <stdio.h>
#include <string.h>

/* Builds rectangles from corner points and prints areas and coordinates after changes by value and
   through a pointer. grow edits its own copy and returns it, so r stays as set, while move changes
   the caller's point. */
struct point { int x, y; };
struct rect { struct point lo, hi; char name[9]; };
union word { unsigned u; unsigned char b[4]; };

static struct point mkpoint(int x, int y) {
  struct point p;
  p.x = x;
  p.y = y;
  return p;
}

static int area(struct rect r) {
  return (r.hi.x - r.lo.x) * (r.hi.y - r.lo.y);
}

static struct rect grow(struct rect r, int d) {
  r.lo.x -= d;
  r.lo.y -= d;
  r.hi.x += d;
  r.hi.y += d;
  return r;
}

static void move(struct point *p, int dx) { p->x += dx; p->y -= dx; }

struct rect grects[3];

int main(void) {
  struct rect r, s;
  union word w;
  int i;
  r.lo = mkpoint(1, 2);
  r.hi = mkpoint(11, 22);
  strcpy(r.name, "first");
  s = grow(r, 3);
  printf("%d %d %s\n", area(r), area(s), s.name);
  printf("%d %d %d %d\n", s.lo.x, s.lo.y, s.hi.x, s.hi.y);
  for (i = 0; i < 3; i++) {
    grects[i] = grow(r, i);
    /* Moving lo alone can turn the area negative: for i = 2, lo is 19,-20 and hi is 13,24, so -6 *
       44 = -264. */
    move(&grects[i].lo, i * 10);
  }
  for (i = 0; i < 3; i++)
    printf("rect %d: %d,%d %d,%d %d\n", i, grects[i].lo.x, grects[i].lo.y,
           grects[i].hi.x, grects[i].hi.y, area(grects[i]));
  w.u = 0x11223344;
  /* Byte order decides the output: a little-endian machine prints 44 33 22 11. */
  printf("%x %x %x %x\n", w.b[0], w.b[1], w.b[2], w.b[3]);
  printf("%d %d\n", (int)sizeof(struct rect), (int)sizeof(union word));
  return 0;
}
