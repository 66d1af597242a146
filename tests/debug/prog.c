/* The program the debugger tests drive: parameters, locals of several
   types, a static local, globals with and without an initializer (longs
   among them, 8 bytes on the alpha), calls three deep (top -> middle ->
   leaf), a register variable live across a call, a function returning a
   struct, bit fields sharing the bytes of other members and types without
   a tag.  It needs no C library. */
struct point {
  int x;
  double y;
  char tag;
};

struct flags {
  unsigned lo : 3;
  unsigned hi : 5;
  int sign : 4;
};

struct mixed {
  char c;
  int b : 5;
  short s;
  unsigned u : 9;
};

/* Types without a tag, named by their typedefs. */
typedef enum { NORTH, EAST = 5, SOUTH } heading;
typedef struct {
  heading h;
  int steps;
} move;

struct mixed gmix = {'x', -3, 300, 257};
move gmove = {EAST, 3};
int inited = 7;
int uninit;
struct point gpt;
char gname[] = "tov";
long wide[3] = {1, -2, 3};
unsigned long uwide = 4000000000UL;

static int leaf(int n, double d, struct point p) {
  static int calls = 5;
  int k = n * 3; /* FIRST */
  double half = d / 2;
  char c = 'q';
  int *ptr = &k;
  int arr[4];
  struct flags fl;
  struct mixed mx;
  arr[0] = 1;
  arr[1] = n;
  arr[2] = k;
  arr[3] = p.x;
  fl.lo = 5;
  fl.hi = 17;
  fl.sign = -3;
  mx.c = 'w';
  mx.b = -7;
  mx.s = -2;
  mx.u = 300;
  calls = calls + 1;
  k = k + *ptr + arr[3] + (c == 'q') + (half > 1.0) + fl.sign; /* LOOK */
  return k;
} /* END */

static int middle(int a) {
  struct point p;
  int r;
  register int twice = a * 2; /* live across the call, which saves it */
  p.x = a * 4;
  p.y = 0.25;
  p.tag = 'm';
  r = leaf(a + 1, 2.5, p); /* CALL */
  return r + twice / (2 * a);
}

int top(int v) {
  int t = middle(v * 2); /* TOP */
  return t - 3;
}

static struct point corner(int x, char tag) {
  struct point q;
  q.x = x; /* CORNER */
  q.y = -1.5;
  q.tag = tag;
  return q;
}

int main(void) {
  uninit = 11;
  gpt = corner(4, 'g');
  return top(5) == 103 ? 0 : 1; /* MAIN */
}
