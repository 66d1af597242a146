/* Aggregate initializers: nested aggregates with braces elided at every
   level, partly braced rows, strings shorter than, as long as and
   (without the terminator) exactly filling char arrays inside
   structures and arrays of them, sizes inferred from the initializer,
   unions initialized by their first member, and automatic aggregates
   initialized the same way. */
#include <stdio.h>

struct pt { int x, y; };
struct rec { char name[6]; struct pt p[2]; short k; };
struct rec recs[] = {
  "ab", 1, 2, 3, 4, 5,
  {"cdefg", {6, 7}, 8},
  {"hijklm", 9, 10, {11}, 12},
  {"", {{13}, {14, 15}}},
  "n"
};
int grid[3][4] = {1, 2, 3, 4, {5, 6}, 7, 8};
char words[][5] = {"one", "three", {'t', 'w', 'o'}, ""};
struct inner { char c; int v[3]; };
struct outer { struct inner a; struct inner b[2]; double d; };
struct outer o = {'x', 1, 2, 3, {'y', {4}, 'z', 5, 6}, 2.5};
union un { short s; char c[4]; } uns[3] = {1, {2}, 3};
char s3[3] = "abc";
char s10[10] = "hi\0there";
char *ptrs[] = {"p", "qq", 0, s10 + 1};

static void showrec(const struct rec *r)
{
  printf("[%.6s] %d %d %d %d %d |", r->name, r->p[0].x, r->p[0].y,
         r->p[1].x, r->p[1].y, r->k);
}

int main(void)
{
  int i, j;
  struct rec local[2] = {"lo", 1, 2, 3, 4, 5, {"cal"}};
  struct pt pts[] = {1, 2, {3}, 4};
  char exact[4] = "wxyz";
  int m[2][2][2] = {{1, 2, 3}, 4, 5};
  for (i = 0; i < (int)(sizeof recs / sizeof recs[0]); i++)
    showrec(&recs[i]);
  printf("\n%d\n", (int)(sizeof recs / sizeof recs[0]));
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++)
      printf("%d%c", grid[i][j], j == 3 ? '\n' : ' ');
  for (i = 0; i < 4; i++)
    printf("%.5s/%d ", words[i], words[i][4]);
  printf("%d\n", (int)sizeof words);
  printf("%c %d %d %d %c %d %d %d %c %d %d %d %.1f\n", o.a.c, o.a.v[0],
         o.a.v[1], o.a.v[2], o.b[0].c, o.b[0].v[0], o.b[0].v[1],
         o.b[0].v[2], o.b[1].c, o.b[1].v[0], o.b[1].v[1], o.b[1].v[2], o.d);
  printf("%d %d %d %d\n", uns[0].s, uns[1].s, uns[2].s, (int)sizeof uns);
  printf("%c%c%c %d %s %s %d\n", s3[0], s3[1], s3[2], (int)sizeof s10, s10,
         s10 + 3, s10[9]);
  printf("%s %s %d %s %d\n", ptrs[0], ptrs[1], ptrs[2] == 0, ptrs[3],
         (int)(sizeof ptrs / sizeof ptrs[0]));
  showrec(&local[0]);
  showrec(&local[1]);
  printf("\n%d %d %d %d %d %d\n", pts[0].x, pts[0].y, pts[1].x, pts[1].y,
         pts[2].x, (int)(sizeof pts / sizeof pts[0]));
  printf("%c%c%c%c\n", exact[0], exact[1], exact[2], exact[3]);
  for (i = 0; i < 8; i++)
    printf("%d ", (&m[0][0][0])[i]);
  printf("\n");
  return 0;
}
