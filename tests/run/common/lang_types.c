/* sizeof of types and expressions, typedef scoping and shadowing, enums,
   pointer arithmetic and comparisons, pointers to pointers and arrays of
   function pointers. */
#include <stdio.h>

/* Prints sizes, enumerator values and the results of pointer and function pointer expressions.
   main runs five independent groups; shadowing returns its total for main to print, the others
   print for themselves. The two operator tables hold the same four functions in the same order,
   one flat and one two by two, so function_pointers can call them by either route. */
typedef int T;
typedef struct node { int v; struct node *next; } Node;
typedef int (*binop)(int, int);
typedef char name[12];
/* Counting resumes from the last explicit value: BLUE is 6, BETA is -2 and LAST is 16. */
enum color { RED, GREEN = 5, BLUE, ALPHA = -3, BETA, LAST = BLUE + 10 };
enum { ANON_A = 'A', ANON_B };

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
static int mod(int a, int b) { return a % b; }
static binop ops[] = { add, sub, mul, mod };
static int (*ops2[2][2])(int, int) = { { add, sub }, { mul, mod } };

static void sizes(void)
{
  struct { char c; double d; } cd;
  struct { char c; short s; char d; } csd;
  struct { char a[3]; } c3;
  union { char c; int i; short s[3]; } un;
  int arr[7];
  short sarr[3][5];
  name nm;
  char c = 0;
  printf("%d %d %d %d %d\n", (int)sizeof(char), (int)sizeof(short),
         (int)sizeof(int), (int)sizeof(float), (int)sizeof(double));
  printf("%d %d %d %d\n", (int)sizeof cd, (int)sizeof csd, (int)sizeof c3,
         (int)sizeof un);
  printf("%d %d %d %d %d\n", (int)sizeof arr, (int)sizeof arr[0],
         (int)sizeof sarr, (int)sizeof sarr[1], (int)sizeof nm);
  /* sizeof does not evaluate its operand, so c = 1 never happens and c prints as 0. */
  printf("%d %d %d %d\n", (int)sizeof c, (int)sizeof(c + c), (int)sizeof(c = 1),
         c);
  /* The conditional has the common type of both arms, so it has the size of double although c is
     chosen. */
  printf("%d %d %d\n", (int)sizeof(enum color), (int)sizeof 1.0f,
         (int)sizeof(1 ? c : 1.0));
  printf("%d %d\n", (int)(sizeof(int *) == sizeof(Node *)),
         (int)(sizeof ops / sizeof ops[0]));
}

static T shadowing(void)
{
  T x = 1;
  {
    typedef double T;
    T y = 2.5;
    x += (int)(y * 2);
    {
      /* This variable hides the typedef for the inner block only. With a 4-byte int and 8-byte
         double, x goes 1, 6, 13, 21, and the return adds sizeof(int) for 25. */
      int T = 7;
      x += T;
    }
    x += (int)sizeof(T);
  }
  return x + (int)sizeof(T);
}

static void enums(void)
{
  enum color c = BLUE;
  int i;
  printf("%d %d %d %d %d %d\n", RED, GREEN, BLUE, ALPHA, BETA, LAST);
  printf("%d %d %d\n", ANON_A, ANON_B, c == 6);
  c = (enum color)(c + 1);
  printf("%d\n", c);
  for (i = ALPHA; i <= BETA; i++)
    printf("%d ", i);
  printf("%d\n", BETA < RED);
}

static void pointers(void)
{
  int a[10], *p, *q, **pp, ***ppp;
  Node nodes[4], *n;
  char buf[16], *cp;
  double ds[3], *dp;
  int i;
  for (i = 0; i < 10; i++)
    a[i] = i * i;
  p = a + 3;
  q = &a[8];
  printf("%d %d %d %d\n", *p, p[2], *(q - 1), (int)(q - p));
  printf("%d %d %d %d\n", p < q, q <= p, p == a + 3, p != &a[3]);
  p += 4;
  /* The old p is read before it steps back, giving a[7] = 49; the next print steps back again to
     a[5] = 25. */
  i = *p--;
  printf("%d %d\n", i, *--p);
  /* From here pp and ppp both lead to p, so writes through them change a[5] to 101, and assigning
     to *pp moves p itself. */
  pp = &p;
  ppp = &pp;
  **pp = 100;
  ***ppp += 1;
  printf("%d %d\n", a[5], *(*pp + 1));
  *pp = q;
  printf("%d\n", **pp);
  for (i = 0; i < 4; i++) {
    nodes[i].v = i * 10;
    /* The null link on the last node is what ends the walk below, which sums to 60. */
    nodes[i].next = i < 3 ? &nodes[i + 1] : 0;
  }
  for (n = nodes, i = 0; n; n = n->next)
    i += n->v;
  printf("%d %d\n", i, nodes[0].next->next->v);
  cp = buf;
  /* Fifteen letters leave the last of the 16 bytes for the terminator, and cp ends on it. */
  for (i = 0; i < 15; i++)
    *cp++ = (char)('a' + i);
  *cp = 0;
  printf("%s %c %d\n", buf + 10, *(cp - 1), (int)(cp - buf));
  dp = ds + 2;
  *dp = 1.5;
  dp[-1] = 2.5;
  *(dp - 2) = dp[0] * dp[-1];
  printf("%g %d\n", ds[0], (int)(dp - ds));
  p = a;
  printf("%d %d %d\n", (int)(&a[9] - p), 3[a], *(a + 4));
  {
    /* e walks the matrix as 12 ints in row order, so m[i][j] becomes i * 4 + j and m[1][2] is 6. */
    int m[3][4], (*row)[4] = m, *e = &m[0][0];
    for (i = 0; i < 12; i++)
      e[i] = i;
    printf("%d %d %d %d\n", row[1][2], (*(row + 2))[3], *(*(m + 1) + 1),
           (int)(&m[2][0] - &m[0][0]));
  }
}

static void function_pointers(void)
{
  int i, j;
  binop f = ops[2];
  int (*g)(int, int) = &sub;
  for (i = 0; i < 4; i++)
    printf("%d ", ops[i](17, 5));
  for (i = 0; i < 2; i++)
    for (j = 0; j < 2; j++)
      printf("%d ", (*ops2[i][j])(9, 4));
  /* i is 2 after the loop, so add is chosen and the last value is 7. */
  printf("%d %d %d\n", f(6, 7), (*g)(1, 10), (i > 1 ? add : mul)(3, 4));
}

int main(void)
{
  sizes();
  printf("%d\n", shadowing());
  enums();
  pointers();
  function_pointers();
  return 0;
}
