/* sizeof of every kind of expression: each arithmetic type and its
   promotions, constants of each suffix, casts, unary and binary
   operators (whose operands' usual conversions decide), comparisons and
   logical operators (int), conditional, comma, assignment (the left
   operand's type), increments, arrays and their decay, strings,
   functions' results, members, and operands that are not evaluated. */
#include <stdio.h>

struct s { char c; short sh; double d; char tail[3]; };
union u { char c[5]; int i; };
static double fd(void) { return 0; }
static char fc(void) { return 0; }
static struct s fs(void) { struct s r = {0}; return r; }

#define P(e) printf("%d ", (int)sizeof(e))

int main(void)
{
  char c = 0;
  unsigned char uc = 0;
  short sh = 0;
  unsigned short us = 0;
  int i = 1;
  long l = 0;
  unsigned long ul = 0;
  float f = 0;
  double d = 0;
  char arr[17];
  int iarr[3][5];
  struct s st;
  union u un;
  char *p = arr;
  int calls = 0;
  P(c); P(uc); P(sh); P(us); P(i); P(l); P(ul); P(f); P(d); P(p);
  printf("\n");
  P(+c); P(-uc); P(~sh); P(!us); P(c + c); P(c * 1L); P(us + 1u);
  P(f + f); P(f * 1); P(f + 1.0); P(c << l); P(l << c); P(f < d);
  P(c && d); P((c, d)); P(i ? c : d); P(i ? sh : uc); P(i ? p : 0);
  printf("\n");
  P(c = 1000); P(f += 1); P(sh++); P(--uc); P((char)i); P((float)1);
  P(1); P(1u); P(1L); P(1UL); P('a'); P(1.0f); P(1.0); P(0x7fffffff);
  P(0xffffffff); P(0x80000000); P(65535); P(65536L);
  printf("\n");
  P(arr); P(arr + 0); P(*arr); P(&arr); P(iarr); P(iarr[1]); P(*iarr + 1);
  P(&iarr[0]); P("hello"); P("hello" + 1); P(""); P(st); P(st.tail);
  P(st.c); P(un); P(un.c); P(fd()); P(fc()); P(fs()); P(fs().d); P(&fd);
  P(p - p); P(&st.d - &st.d);
  printf("\n");
  /* not evaluated */
  P(calls++); P(fd() + calls++); P(iarr[calls++][calls]);
  printf("%d\n", calls);
  return 0;
}
