/* Side effects: compound assignment with effects in the left operand,
   the order that sequence points define, static locals, block-scope
   externs, and assignment chains of every type. */
#include <stdio.h>

/* Counts how often operands with side effects are evaluated and prints the counters beside the
   values they produced. calls and picks are shared by the helpers; calls is reset before each part
   that prints it, so its numbers start afresh. Other parts cover the lifetime of statics, hidden
   names and the values passed along assignment chains. */
static int calls;
static int next(void) { return ++calls; }
static int counter(void) { static int n = 10; return n++; }
static int picks;
static int *pick(int *a, int i) { picks++; return &a[i]; }
int shared = 42;

static void compound(void)
{
  int a[6] = { 1, 2, 3, 4, 5, 6 }, i = 0, *p = a;
  unsigned char uc[3] = { 250, 3, 7 };
  short s[2] = { 30000, -3 };
  double d[2] = { 1.5, 2.5 };
  /* The left operand is evaluated once, so i rises by one per statement and ends at 2. */
  a[i++] += 10;
  a[i++] *= 3;
  printf("%d %d %d\n", a[0], a[1], i);
  *p++ -= 3;
  *++p <<= 2;
  printf("%d %d %d\n", a[0], a[2], (int)(p - a));
  /* The three updates call next twice and pick three times; the second next returns 2 and so
     selects a[2]. */
  calls = 0;
  *pick(a, 3) += next();
  *pick(a, 4) /= 2;
  *pick(a, next()) -= 1;
  printf("%d %d %d %d %d\n", a[3], a[4], a[2], calls, picks);
  /* Stored results wrap to the element type: 260 becomes 4, -2 becomes 254 and 280 becomes 24. */
  uc[0] += 10;
  uc[1] -= 5;
  uc[2] *= 40;
  s[0] += 10000;
  s[1] >>= 1;
  printf("%d %d %d %d %d\n", uc[0], uc[1], uc[2], s[0], s[1]);
  i = 0;
  d[i++] *= 3;
  d[1] -= d[i - 1];
  printf("%g %g\n", d[0], d[1]);
  i = 5;
  i += (a[5] *= 2);
  printf("%d %d\n", i, a[5]);
  {
    int x = 7;
    x %= 4;
    x |= 8;
    x ^= 3;
    x &= ~1;
    x >>= 1;
    printf("%d\n", x);
  }
}

static void sequence(void)
{
  int i = 0, a[5] = { 0, 0, 0, 0, 0 }, x;
  calls = 0;
  x = next() && next();
  printf("%d %d\n", x, calls);
  x = (next(), next()) * 10 + next();
  printf("%d %d\n", x, calls);
  i = 0;
  a[0] = i++ == 0 ? 7 : 8;
  i = 1;
  /* The condition is complete before a branch runs: i is 2 by then, so x gets 2 and i ends at 3. */
  x = i++ ? i++ : i--;
  printf("%d %d %d\n", a[0], x, i);
  for (i = 0; i < 5; a[i] = i * i, i++)
    ;
  printf("%d %d %d\n", a[1], a[3], a[4]);
  i = 3;
  x = (i++, i++, i);
  printf("%d %d\n", x, i);
}

static void statics(void)
{
  int i, t = 0;
  for (i = 0; i < 4; i++)
    t += counter();
  printf("%d %d\n", t, counter());
  {
    extern int shared;
    int shared_copy = shared;
    {
      int shared = 1;
      printf("%d %d\n", shared, shared_copy);
      {
        /* Reaches past the local of the same name to the global, which goes from 42 to 43. */
        extern int shared;
        shared++;
        printf("%d\n", shared);
      }
    }
  }
  {
    static int once = 5;
    static char msg[] = "static";
    once *= 2;
    msg[0] = 'S';
    printf("%d %s\n", once, msg);
  }
}

static void chains(void)
{
  int a, b, c;
  char ch;
  short sh;
  unsigned u;
  double d;
  float f;
  a = b = c = 9;
  printf("%d %d %d\n", a, b, c);
  /* Each assignment passes on the stored value, so a cuts 3.75 to 3 and f and d receive 3. */
  d = f = a = 3.75;
  printf("%g %g %d\n", d, f, a);
  ch = sh = a = 300;
  printf("%d %d %d\n", ch == 44, sh, a);
  /* u takes the value ch holds after the store, so it depends on whether plain char is signed. */
  u = ch = -1;
  printf("%u %d\n", u, ch == -1);
  a = (b = 4) + (c = 5);
  printf("%d\n", a);
}

int main(void)
{
  compound();
  sequence();
  statics();
  chains();
  return 0;
}
