/* Initializers: nested braces and elided braces, partial lists that
   zero the rest, strings into char arrays of exact, larger and inferred
   sizes, unions (first member), static addresses and address arithmetic,
   and automatic aggregates. */
#include <stdio.h>

struct point { short x, y; };
struct shape { char tag; struct point p[3]; long area; const char *name; };
/* A braced initializer fills bytes, the first member. The printing code reads bytes and not whole,
   so the output does not depend on byte order. */
union number { unsigned char bytes[4]; int whole; };
struct holder { int n; union number u; char s[6]; };

/* In 'b', p[0].y, all of p[2] and name are zero. In 'c' the inner braces are left out, so 10 to 15
   fill the six shorts in order and 16 lands in area. In 'd' everything after the tag is zero. */
static struct shape shapes[] = {
  {'a', {{1, 2}, {3, 4}, {5, 6}}, 100, "first"},
  {'b', {{7}, {8, 9}}, -5},
  {'c', 10, 11, 12, 13, 14, 15, 16, "elided"},
  {'d'}
};
static union number numbers[3] = {{{1, 2, 3, 4}}, {{255}}};
static struct holder holders[] = {{1, {{9, 8}}, "abc"}, {2, {{7}}, "abcde"},
                                  {3}};
/* The three letters fill the array and leave no room for a terminating NUL, so it must be printed
   by length and not with %s. */
static char exact[3] = "abc";
static char larger[8] = "hi";
/* The size counts the embedded NUL and the final one: 5 + 1 + 6 + 1 = 13. */
static char inferred[] = "sized\0hidden";
static char grid[3][4] = {"ab", "cde", {'f'}};
/* The null entry ends main's printing loop; scalarauto indexes only the three strings before it. */
static const char *words[] = {"one", "two", "three", 0};

static int table[10];
/* The null pointer ends the loop that reads through these. The third and fourth entries both name
   table[9]. */
static int *tp[] = {table, table + 3, &table[9], table + 10 - 1, 0};
static char *strend = inferred + sizeof(inferred) - 1;
static struct shape *lastshape = &shapes[3];
static short *py = &shapes[1].p[1].y;
static char *gridrow = grid[2];
/* Points at the 'e' of "cde", so printing it as a string gives just "e". */
static char *gridcell = &grid[1][2];
static long diff = sizeof(shapes) / sizeof(shapes[0]);
/* Without an initializer this static pointer must be null; main prints the comparison as 1. */
static void (*fp)(void);
static char *namep = (char *)&shapes[0] + 1;

static void dumpshape(const struct shape *s)
{
  int i;
  printf("%c", s->tag ? s->tag : '0');
  for (i = 0; i < 3; i++)
    printf(" (%d,%d)", s->p[i].x, s->p[i].y);
  /* Shapes 'b' and 'd' have a null name, which %s must not receive. */
  printf(" %ld %s\n", s->area, s->name ? s->name : "(null)");
}

static void dumpbytes(const char *what, const char *p, unsigned n)
{
  unsigned i;
  printf("%s:", what);
  for (i = 0; i < n; i++)
    printf(" %d", p[i]);
  printf("\n");
}

static void automatic(int k)
{
  /* The unlisted elements must be cleared on every entry: the first call stores 7 in pts[3].x, and
     the stack may still hold it at the second. */
  struct point pts[4] = {{1, 2}, {3}};
  struct shape s = {'z', {{3, 4}}, 0, "auto"};
  char str[6] = "xy";
  char both[] = "auto\n";
  union number n = {{0x12, 0x34}};
  int arr[5] = {1, 2};
  struct point q = pts[0];
  int i;
  s.area = k;
  pts[3].x = (short)k;
  for (i = 0; i < 4; i++)
    printf("(%d,%d)", pts[i].x, pts[i].y);
  printf("\n");
  dumpshape(&s);
  dumpbytes("str", str, sizeof str);
  dumpbytes("both", both, sizeof both);
  /* The bytes are small enough to print alike whether char is signed or not: 18 52 0 0. */
  dumpbytes("n", (char *)n.bytes, 4);
  for (i = 0; i < 5; i++)
    printf("%d ", arr[i]);
  printf("%d %d\n", q.x, q.y);
}

static void scalarauto(int k)
{
  /* b reads a, so the declarators must be initialized in order. For k = 5 the line is 10 11 } 2.50
     hree 5; k must be a valid index into table. */
  int a = k * 2, b = a + 1;
  char c = 'x' + k;
  double d = k / 2.0;
  const char *s = words[k % 3] + 1;
  int *p = &table[k];
  printf("%d %d %c %.2f %s %d\n", a, b, c, d, s, (int)(p - table));
}

int main(void)
{
  unsigned i;
  for (i = 0; i < sizeof(shapes) / sizeof(shapes[0]); i++)
    dumpshape(&shapes[i]);
  for (i = 0; i < 3; i++)
    printf("%d %d %d %d\n", numbers[i].bytes[0], numbers[i].bytes[1],
           numbers[i].bytes[2], numbers[i].bytes[3]);
  for (i = 0; i < 3; i++) {
    printf("%d %d %d ", holders[i].n, holders[i].u.bytes[0],
           holders[i].u.bytes[1]);
    dumpbytes("s", holders[i].s, 6);
  }
  dumpbytes("exact", exact, sizeof exact);
  dumpbytes("larger", larger, sizeof larger);
  dumpbytes("inferred", inferred, sizeof inferred);
  dumpbytes("grid", grid[0], sizeof grid);
  for (i = 0; words[i]; i++)
    printf("%s ", words[i]);
  printf("\n");
  /* Filled only now, while the addresses in tp were fixed before main began; the loop after it
     prints 0 9 81 81. */
  for (i = 0; i < 10; i++)
    table[i] = i * i;
  for (i = 0; tp[i]; i++)
    printf("%d ", *tp[i]);
  /* The expected line is 12 d 9 8 e 6 4 1. The row offset is 2 * 4 = 8 and the cell offset 4 + 2 =
     6. */
  printf("%d %c %d %d %s %d %ld %d\n", (int)(strend - inferred),
         lastshape->tag, *py, (int)(gridrow - grid[0]), gridcell,
         (int)(gridcell - &grid[0][0]), diff, fp == 0);
  printf("%d\n", (int)(namep - (char *)shapes));
  automatic(7);
  automatic(-3);
  scalarauto(2);
  scalarauto(5);
  return 0;
}
