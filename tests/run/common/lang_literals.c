/* String literals and escapes, character constants (octal and hex escapes
   included), and initializers: partial, nested,
   with braces elided, strings that exactly fill an array, static
   addresses and unions. */
#include <stdio.h>

/* Prints what literals, character constants and initializers yield, as plain numbers and text. The
   string group hands each array to dump with an explicit length, so zeros inside the data and a
   missing terminator do not cut the output short. The initializer group reads file-scope tables,
   some holding addresses of others, and also reaches dump through a function pointer. The groups
   share no changing state; their order only fixes the order of the output. */
static void dump(const char *what, const char *s, int n)
{
  int i;
  printf("%s:", what);
  for (i = 0; i < n; i++)
    printf(" %d", s[i]);
  printf("\n");
}

static void strings(void)
{
  static const char esc[] = "\a\b\f\n\r\t\v\\\'\"\?";
  /* An octal escape takes at most three digits, so \1234 is byte 83 followed by the character '4';
     with the terminator the array has 9 bytes. */
  static const char oct[] = "\0\1\12\123\1234\377x";
  static const char hex[] = "\x0\x41\x7f\x80\xff\x1z";
  /* The five letters leave no room for a terminator, so this array may only be read by count,
     never with %s. */
  char exact[5] = "abcde";
  char roomy[8] = "ab";
  char concat[] = "con" "cat" "" "enated";
  const char *p = "shared" + 2;
  dump("esc", esc, (int)sizeof esc);
  dump("oct", oct, (int)sizeof oct);
  dump("hex", hex, (int)sizeof hex);
  dump("exact", exact, 5);
  dump("roomy", roomy, 8);
  printf("%s %d %s %c\n", concat, (int)sizeof concat, p, "xyz"[1]);
  printf("%d %d\n", (int)sizeof "abc", (int)sizeof "a\0b");
  printf("[%s] [%.3s] [%5.2s]\n", "", "truncated", "xy");
}

static void characters(void)
{
  /* Where plain char is signed, '\377' is the int -1: c compares equal to it, but u holds 255 and
     does not. */
  char c = '\377';
  unsigned char u = '\377';
  printf("%d %d %d %d\n", 'a', '\0', '\n', '\\');
  printf("%d %d %d\n", c, u, '\377');
  printf("%d %d %d %d\n", '\x7f', '\x80', '\101', '"');
  printf("%d %d\n", (int)sizeof 'a', (int)sizeof c);
  printf("%d %d\n", c == '\377', u == '\377');
}

struct point { int x, y; };
struct shape { char name[4]; struct point pts[3]; int n; };
union value { int i; double d; char c[8]; };
static int g1, g2[3];
static int *addrs[] = { &g1, &g2[1], g2 + 2, 0 };
static char *names[] = { "zero", "one", "two" };
/* In "ln" the inner braces are left out, so 1, 2, 3, 4 fill pts[0] and pts[1], and pts[2] is zero.
   "pt" leaves all but the name zero. */
static struct shape shapes[] = {
  { "tri", { { 0, 0 }, { 4, 0 }, { 0, 3 } }, 3 },
  { "ln", { 1, 2, 3, 4 }, 2 },
  { "pt" }
};
static union value uv = { 65 };
static int partial[10] = { 1, 2, 3 };
/* A braced row is padded with zeros, and the loose 4, 5, 6 go to the third row. */
static int matrix[3][4] = { { 1 }, { 2, 3 }, 4, 5, 6 };
static char grid[2][3] = { "ab", "cde" };
static char *const *pnames = names + 1;
static int (*rows)[4] = matrix + 1;
static void (*fn)(const char *, const char *, int) = dump;
static struct { int a; char b; } anon = { -1, 'q' };
static double ds[] = { 1, 2.5f, 'c', 1e3 };

static void initializers(void)
{
  int i, j;
  int local[5] = { 9, 8 };
  struct point lp = { 3 };
  struct shape ls = { "abc", { { 1, 1 } } };
  union value lu;
  printf("%d %d %d %d\n", addrs[0] == &g1, addrs[1] == g2 + 1,
         addrs[2] == &g2[2], addrs[3] == 0);
  for (i = 0; i < 3; i++)
    printf("%s %s %d %d %d %d %d\n", names[i], shapes[i].name, shapes[i].n,
           shapes[i].pts[0].x, shapes[i].pts[1].x, shapes[i].pts[1].y,
           shapes[i].pts[2].y);
  /* Testing both ends of a four-byte int gives 'y' for either byte order. */
  printf("%d %c\n", uv.i, uv.c[0] == 65 || uv.c[3] == 65 ? 'y' : 'n');
  for (i = 0; i < 10; i++)
    printf("%d", partial[i]);
  printf("\n");
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++)
      printf("%d%c", matrix[i][j], j == 3 ? '\n' : ' ');
  printf("%s %c%c%c %s %d\n", grid[0], grid[1][0], grid[1][1], grid[1][2],
         *pnames, (*rows)[1]);
  fn("fn", "xy", 2);
  printf("%d %c %g %g %g %g\n", anon.a, anon.b, ds[0], ds[1], ds[2], ds[3]);
  printf("%d %d %d %d %d %d\n", local[0], local[1], local[4], lp.x, lp.y,
         ls.pts[2].y);
  lu.d = 0.5;
  printf("%g %s\n", lu.d, ls.name);
  {
    struct point q = lp, r[2];
    int k = q.x * 2, m[3];
    double e = k / 4.0;
    r[0] = q;
    r[1].x = k;
    r[1].y = (int)e;
    m[0] = r[1].x;
    m[1] = m[0] + 1;
    m[2] = sizeof m / sizeof m[0];
    printf("%d %d %d %g %d %d %d\n", r[0].x, r[1].x, r[1].y, e, m[0], m[1],
           m[2]);
  }
}

int main(void)
{
  strings();
  characters();
  initializers();
  return 0;
}
