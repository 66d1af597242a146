/* setjmp and longjmp with locals declared register volatile (which must
   keep the values they had when longjmp was called), of every type, in
   loops that jump back repeatedly, from deep in recursion, and with
   setjmp in each of the forms a full expression may take. */
#include <setjmp.h>
#include <stdio.h>

static jmp_buf env;
static int depth;
static volatile int code;

static void dive(int n, int value)
{
  char pad[64];
  pad[n % 64] = (char)n;
  depth += pad[n % 64] != 0;
  if (n == 0) {
    code++;
    longjmp(env, value);
  }
  dive(n - 1, value);
}

static int forms(int k)
{
  jmp_buf e;
  volatile int r = 0;
  switch (k) {
  case 0:
    if (setjmp(e))
      return 1;
    break;
  case 1:
    if (!setjmp(e))
      longjmp(e, 5);
    return 2;
  case 2:
    if (setjmp(e) == 7)
      return 3;
    longjmp(e, 7);
  case 3:
    if (setjmp(e) < 9) {
      r++;
      longjmp(e, 8 + r);
    }
    return 4 + r;
  case 4:
    (void)setjmp(e);
    r++;
    if (r < 3)
      longjmp(e, 1);
    return r;
  }
  return 0;
}

int main(void)
{
  register volatile int i = 0;
  register volatile char c = 'a';
  register volatile long l = 1;
  register volatile double d = 0.5;
  register volatile float f = 2.0f;
  register volatile int *volatile p = 0;
  volatile int arr[3];
  int k;
  arr[0] = arr[1] = arr[2] = 0;
  (void)setjmp(env);
  if (code < 10) {
    i++;
    c++;
    l *= 3;
    d = d * 2 + 1;
    f = f / 2;
    p = &arr[code % 3];
    *p += code;
    dive(code * 3, code);
  }
  printf("%d %d %c %ld %.2f %.6f %d %d %d %d\n", code, i, c, l, d, (double)f,
         arr[0], arr[1], arr[2], depth);
  for (k = 0; k < 5; k++)
    printf("%d ", forms(k));
  printf("\n");
  return 0;
}
