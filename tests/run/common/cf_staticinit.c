/* Static initializers that are address constants: members' and
   elements' addresses (also of multidimensional arrays and structures
   in arrays), string literals and offsets into them, functions in
   tables and structures, addresses one past an array, and arithmetic
   constant expressions with casts, folded as the target computes. */
#include <stdio.h>

struct node { int v; struct node *next; const char *name; };
static int square(int x) { return x * x; }
static int negate(int x) { return -x; }

int grid[3][4];
struct node nodes[3] = {{1, &nodes[1], "one"}, {2, &nodes[2], "two" + 1},
                        {3, nodes, 0}};
int *pg = &grid[2][3];
int *pend = grid[1] + 4;
int (*prow)[4] = grid + 1;
int *pv = &nodes[1].v;
struct node **none = 0;
struct node *const *pn = &nodes[0].next;
const char *msg = "static" + 2;
const char msgs[][8] = {"ab", "cdefg"};
const char *pm = msgs[1] + 1;
char *endof = (char *)&grid + sizeof grid;
int (*funcs[])(int) = {square, negate, 0};
struct op { const char *name; int (*fn)(int); } ops[] = {{"sq", square},
                                                         {"neg", negate}};
static long folded[] = {(char)300, (unsigned char)-1, (short)70000,
                        (unsigned short)-2, (int)3.99, (int)-3.99,
                        (long)(2.5 * 4), 7 / 2 * 2, -7 / 2, -7 % 2,
                        (long)sizeof(struct node) / (long)sizeof(int),
                        1 ? 2 : 3, (long)(unsigned char)(256 + 17)};
static double dfold[] = {1 / 3, 1.0 / 3, (float)0.1, 3 / 2.0f, (double)(1 << 20)};

int main(void)
{
  struct node *n;
  unsigned k;
  grid[2][3] = 23;
  grid[1][3] = 13;
  for (n = nodes; n; n = n->next == nodes ? 0 : n->next)
    printf("%d %s ", n->v, n->name ? n->name : "-");
  printf("\n%d %d %d %d %d\n", *pg, pend == &grid[2][0], (*prow)[3], *pv,
         none == 0);
  printf("%d %s %s %s %d\n", (*pn)->v, msg, pm, msgs[0],
         (int)(endof - (char *)grid));
  printf("%d %d %d\n", funcs[0](7), funcs[1](7), funcs[2] == 0);
  for (k = 0; k < sizeof ops / sizeof ops[0]; k++)
    printf("%s=%d ", ops[k].name, ops[k].fn(-4));
  printf("\n");
  for (k = 0; k < sizeof folded / sizeof folded[0]; k++)
    printf("%ld ", folded[k]);
  printf("\n");
  for (k = 0; k < sizeof dfold / sizeof dfold[0]; k++)
    printf("%.17g ", dfold[k]);
  printf("\n");
  return 0;
}
