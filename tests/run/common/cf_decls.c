/* Declarations of every shape: declarators with nested pointers,
   arrays and functions (a function returning a pointer to an array, an
   array of pointers to functions returning pointers), abstract
   declarators in casts and sizeof, functions declared through a
   typedef, typedef names hidden by objects and members in inner scopes,
   structure tags redeclared in a block, tentative definitions completed
   later, incomplete arrays completed, and block-scope extern
   declarations. */
#include <stdio.h>

typedef int T;
typedef int F(int);
typedef char A3[3];
F twice;
int table[2][3] = {{1, 2, 3}, {4, 5, 6}};
int tent;
int tent = 41;
int tent;
extern int later[];
struct s { int a; };

int twice(int x) { return 2 * x; }
static int (*rowof(int i))[3] { return &table[i]; }
static int *pick(int i) { return &table[1][i]; }
static int *(*pickers[2])(int) = {pick, pick};

static int shadow(void)
{
  int T = 3;
  {
    typedef double T;
    T d = 1.5;
    struct s { double x; } v;
    v.x = d * 2;
    return (int)(v.x + sizeof(struct s));
  }
  return T;
}

struct m { int T; int F; };

int main(void)
{
  int (*(*fp)(int))[3] = rowof;
  F *f = twice;
  A3 a3 = {'x', 'y', 'z'};
  A3 *pa3 = &a3;
  struct m mm;
  void *vp = table;
  int n = (*(int (*)[3])vp)[2];
  extern int tent;
  struct s outer;
  mm.T = 1;
  mm.F = 2;
  outer.a = 5;
  {
    struct s;
    struct s { char c[9]; } inner;
    inner.c[0] = 'q';
    printf("%d %c ", (int)sizeof inner, inner.c[0]);
  }
  printf("%d %d %d %d\n", (*fp(1))[2], f(21), *pickers[1](2), n);
  printf("%d %c %d %d %d\n", (int)sizeof(A3), (*pa3)[2], shadow(), mm.T + mm.F,
         outer.a);
  printf("%d %d %d\n", tent, later[3], (int)sizeof(int (*)[5]));
  printf("%d %d %d\n", (int)sizeof(int (*(*)(int))[3]),
         (int)sizeof(char (*)[7]) == (int)sizeof(void *),
         (int)sizeof(*(char (*)[7])0));
  printf("%d %d\n", 'a' == 97, '\377' == (char)255);
  return 0;
}

int later[] = {9, 8, 7, 6};
