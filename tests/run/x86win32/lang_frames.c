/* Frames of 4 KB and more probe the stack page by page through the
   stack probe that mingw-w64's libgcc provides: a 100 KB buffer, deep
   recursion through large frames, and a large frame with arguments. */
#include <stdio.h>

static int big_frame(int n)
{
  char buf[100000];
  int i, sum = 0;
  for (i = 0; i < (int)sizeof buf; i++)
    buf[i] = (char)(i * n);
  for (i = 0; i < (int)sizeof buf; i += 997)
    sum += buf[i];
  if (n > 0)
    sum += big_frame(n - 1);
  return sum;
}

static int page(int a, int b, int c)
{
  int words[1100];
  int i;
  for (i = 0; i < 1100; i++)
    words[i] = a * i + b;
  return words[c] + words[1099] + a + b + c;
}

int main(void)
{
  printf("%d %d %d\n", big_frame(4), page(3, 4, 5), page(-1, 7, 1000));
  return 0;
}
