/* The preprocessor as a program sees it: macro replacement with
   rescanning and nested calls (a macro's own name not replaced again),
   # and ## (the operands of ## not expanded first, those of # spelled
   with their whitespace reduced), function-like macro names not
   followed by a parenthesis, arguments with
   parentheses and commas, #if arithmetic (unsigned and signed, defined,
   character constants), #elif chains, #undef, __LINE__ and #line. */
#include <stdio.h>

#define str(s) # s
#define xstr(s) str(s)
#define glue(a, b) a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW "hello"
#define LOW LOW ", world"

#define x 3
#define f(a) f(x * (a))
#undef x
#define x 2
#define g f
#define z z[0]
#define h g(~
#define m(a) a(w)
#define w 0,1
#define t(a) a
#define p() int
#define q(x) x
#define r(x,y) x ## y
#define INCFILE(n) vers ## n

#define debug(s, t) printf("x" # s "= %d, x" # t "= %s", \
                           x ## s, x ## t)

#define EMPTY
#define LPAREN (
#define ID(a) a
#define TWO(a, b) [a|b]
#define paste3(a, b, c) a ## b ## c

static int (f)(int v) { return v + 1000; }

int main(void)
{
  int x1 = 1;
  char *x2 = "two";
  int count = 0;
  printf("%s\n", str(strncmp("abc\0d", "abc", '\4') == 0));
  printf("%s|%s\n", glue(HIGH, LOW), xglue(HIGH, LOW));
  printf("%s\n", xstr(f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);));
  printf("%s\n", xstr(g(x+(3,4)-w) | g(~ 5)));
  printf("%s\n", xstr(m
      (f)^m(m);));
  printf("%s\n", xstr((p() i[q(0)] = { q(1), r(2,3), r(4,5) };)));
  printf("%s\n", xstr(INCFILE(2).hdr));
  printf("%s\n", str( leading   and   trailing   ));
  printf("%s\n", str("quoted \"string\" \\ " '\'' "\n"));
  printf("%s %s %s\n", xstr(TWO(1, 2)), xstr(TWO((a, b), c)), xstr(ID(EMPTY)));
  printf("%d %s\n", paste3(1, 2, 3), xstr(paste3(x, y, 1)));
  debug(1, 2);
  printf("\n%d\n", f (2));
  printf("%s\n", xstr(ID LPAREN 1)));
#if -1 < 0u
  count += 1;
#endif
#if -1 < 0
  count += 2;
#endif
#if 'A' == 65 && '\0' == 0
  count += 4;
#endif
#if defined(x) && defined x && !defined(undefined_name) && undefined_name == 0
  count += 8;
#endif
#if (2 || 1 / 0) && !(0 && 1 / 0)
  count += 16;
#endif
#if 0x7fffffff + 0 > 0 && (0xffffffff >> 31) == 1 && (-1 >> 1) == -1
  count += 32;
#endif
#if 0
#error not skipped
#elif 3 % 2 == 1 ? 0 : 1
  count += 1000;
#elif 1
  count += 64;
#else
  count += 2000;
#endif
#ifdef str
#ifndef glue
  count += 3000;
#else
  count += 128;
#endif
#endif
  printf("%d %d\n", count, __LINE__);
#line 500
  printf("%d\n", __LINE__);
  return 0;
}
