/* Declaration forms: storage classes, qualifiers, declarators, typedefs,
   tentative definitions, block-scope externs and incomplete types. */
typedef unsigned char byte;
typedef int (*binop)(int, int);
/* A pointer to the still incomplete struct is enough here; Node can be used by value once the
   struct is completed below. */
typedef struct node Node;
typedef const volatile int cvint;

struct node {
  int value;
  Node *next;
  struct node **back;
};

/* This line and the next are tentative definitions and the extern names the same object, so there
   is one counter, starting at 0. */
int counter;
int counter;
extern int counter;
static int hidden = 3;
/* Tentative, so hidden keeps the 3 from the line above. */
static int hidden;
const int limit = 10;
volatile int flag;
cvint status = 0;
int table[];
int table[4];
char *names[3], **namep = names, (*rowp)[8];
int (*handlers[2])(int);
int (*pick(int which))(int);
void (*signalish(int sig, void (*fn)(int)))(int);
double matrix[2][3];
unsigned long bigs[2];
short s1; short int s2; long l1; long int l2; signed sg; signed int sgi;
unsigned u1; unsigned int u2; long unsigned lu; unsigned short us;
signed char sc; unsigned char uc; long double ld; float fl;
int const ci = 1; const char *const msg = "message";
char *volatile vp;
extern int later(int);
int later(int x);
struct incomplete;
struct incomplete *ip;
union u { int i; char c[4]; } uu;
/* Values run 0, 4, 5 and 14, since SOUTH follows EAST and WEST is 4 + 10. */
enum dir { NORTH, EAST = 4, SOUTH, WEST = EAST + 10 } heading = SOUTH;
enum dir turn(enum dir d);

static int twice(int x) { return 2 * x; }
static int add(int a, int b) { return a + b; }
static binop op = add;

int later(int x) { return twice(x) + hidden + limit; }

static int neg(int x) { return -x; }
/* Zero yields neg, so pick(0)(2) is -2; any other value yields twice. */
int (*pick(int which))(int) { return which ? twice : neg; }

static void ignore(int sig) { (void)sig; }
void (*signalish(int sig, void (*fn)(int)))(int) {
  (void)sig;
  return fn ? fn : ignore;
}

enum dir turn(enum dir d) {
  switch (d) {
  case NORTH: return EAST;
  case EAST: return SOUTH;
  case SOUTH: return WEST;
  default: return NORTH;
  }
}

int blockscope(void) {
  /* Names the file-scope counter, which the return uses; the inner block hides it with its own 5. */
  extern int counter;
  static int calls;
  register int r = 1;
  auto int a = 2;
  typedef long index;
  index i;
  struct node n;
  struct local { int k; } loc;
  enum { LA, LB } e = LB;
  {
    int counter = 5;
    /* Declares a new type for this block; n keeps the outer struct node, and so does the sizeof
       after the block. */
    struct node { char tag; } inner;
    inner.tag = 'x';
    a += counter + inner.tag;
  }
  n.value = a;
  n.next = 0;
  n.back = 0;
  loc.k = (int)e;
  i = sizeof(struct node) + sizeof(Node *) + sizeof(int (*)[3]) +
      sizeof(char (*)(void)) + sizeof(union u);
  calls++;
  handlers[0] = twice;
  handlers[1] = pick(0);
  return (int)i + r + n.value + loc.k + counter + calls + (*handlers[0])(1) +
         handlers[1](2) + op(1, 2);
}

struct incomplete { int x; };
/* ip has no initializer and starts null, in which case the size is returned. */
int usesincomplete(void) { return ip ? ip->x : sizeof(struct incomplete); }

int main(void) {
  byte b = 200;
  char buf[sizeof(int) * 2];
  buf[0] = (char)b;
  rowp = 0;
  namep[0] = buf;
  table[3] = blockscope() + usesincomplete() + turn(heading) + uu.i;
  /* signalish returns the ignore it was given, which is then called with 2. */
  signalish(1, ignore)(2);
  return table[3] != 0 ? 0 : 1;
}
