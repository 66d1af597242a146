/* Structures in expressions: chosen by ?:, members of returned values,
   assignment chains and copies through pointers, structures holding
   arrays and floating members passed by value, and self-referential
   lists built in arrays. */
#include <stdio.h>

/* Passes structures through chains of calls, conditional expressions and pointers, printing
   members to show which copy was changed. The helpers take their arguments by value and return a
   new structure, so the caller's objects change only by assignment in main. main builds on its
   earlier results, so its statements depend on their order. */
struct vec { float x, y; };
struct dvec { double x; float y; };
struct big { int id; char tag[10]; double w; int vals[6]; };
struct holder { struct vec v; struct big b; short n; };

static struct vec vadd(struct vec a, struct vec b)
{
  a.x += b.x;
  a.y += b.y;
  return a;
}

static struct dvec dscale(struct dvec d, double k)
{
  d.x *= k;
  d.y = (float)(d.y * k);
  return d;
}

static struct big fill(int id)
{
  struct big b;
  int i;
  b.id = id;
  /* Nine letters starting at id, wrapping after 'z', leave the tenth byte for the terminator: id
     20 gives "uvwxyzabc". */
  for (i = 0; i < 9; i++)
    b.tag[i] = (char)('a' + (id + i) % 26);
  b.tag[9] = 0;
  b.w = id * 0.5;
  for (i = 0; i < 6; i++)
    b.vals[i] = id * 100 + i;
  return b;
}

static int total(struct big b)
{
  int i, t = b.id;
  for (i = 0; i < 6; i++)
    t += b.vals[i];
  /* This changes only the parameter's copy; main prints x.vals[0] in the same call and still gets
     300. */
  b.vals[0] = -1;
  return t + (int)b.w;
}

static struct holder wrap(struct vec v, struct big b, int n)
{
  struct holder h;
  h.v = v;
  h.b = b;
  h.n = (short)n;
  return h;
}

static struct vec (*pick(int k))(struct vec, struct vec)
{
  /* A zero k yields a null pointer, so a caller that calls the result directly must pass a nonzero
     k. */
  return k ? vadd : 0;
}

int main(void)
{
  struct vec a, b, c;
  struct dvec d;
  struct big x, y, z, arr[3], *p;
  struct holder h, *hp = &h;
  int i, k = 1;
  a.x = 1.5f; a.y = -2.0f;
  b.x = 0.25f; b.y = 8.0f;
  c = vadd(vadd(a, b), vadd(b, b));
  printf("%g %g\n", c.x, c.y);
  printf("%g %g\n", (k ? a : b).x, (k > 1 ? a : b).y);
  printf("%g\n", vadd(a, k ? b : c).y);
  printf("%g %g\n", pick(1)(a, c).x, (*pick(2))(c, c).y);
  d.x = 1.25; d.y = 3.5f;
  d = dscale(dscale(d, 2), -0.5);
  printf("%g %g\n", d.x, d.y);
  x = fill(3);
  z = y = x;
  y.id = 4;
  printf("%d %d %d\n", x.id, y.id, z.id);
  y = fill(7);
  printf("%d %d %d %s %d\n", x.id, z.id, y.id, z.tag, fill(8).id);
  printf("%d %d %d\n", total(x), x.vals[0], (int)fill(5).w);
  for (i = 0; i < 3; i++)
    arr[i] = fill(i + 10);
  /* arr[1] must take its copy of arr[2] before p[1], which is arr[2], is refilled: the ids end as
     12 and 20. */
  p = &arr[1];
  *p = arr[2];
  p[1] = fill(20);
  (p - 1)->vals[5] = 77;
  printf("%d %d %d %d %s\n", arr[0].vals[5], arr[1].id, arr[2].id,
         total(*p), (p + 1)->tag);
  h = wrap(c, arr[2], 300);
  printf("%g %d %d %s %d\n", hp->v.y, hp->b.id, hp->n, h.b.tag,
         wrap(a, x, 7).b.id);
  hp->b.tag[0] = 'Q';
  arr[0] = hp->b;
  printf("%s %g\n", arr[0].tag, wrap(b, x, 1).v.x);
  return 0;
}
