/* Narrow types across calls and stores: char and short parameters and
   return values narrowed and extended at the boundary, wraparound of
   unsigned narrow counters, and values truncated by stores and read
   back. */
#include <stdio.h>

/* Sends int values through narrow returns, parameters, counters and globals, and prints what is
   left after each conversion. The r functions narrow on return and the p functions take narrow
   parameters and widen them back to int, so boundaries can show both directions side by side.
   counters wraps local variables on purpose, while stores writes the file-scope variables and
   reads them back at once. */
static signed char rsc(int x) { return (signed char)x; }
static unsigned char ruc(int x) { return (unsigned char)x; }
static short rss(int x) { return (short)x; }
static unsigned short rus(int x) { return (unsigned short)x; }
/* The mask keeps the value within 0 to 127, so the result is the same whether plain char is signed
   or not. */
static char rc(unsigned x) { return (char)(x & 0x7f); }

static int psc(signed char c) { return c; }
static int puc(unsigned char c) { return c; }
static int pss(short s) { return s; }
static int pus(unsigned short s) { return s; }
static int pmix(char a, short b, unsigned char c, unsigned short d, int e)
{
  return a * 1000000 + b * 1000 + c + d + e;
}

static signed char sc_g;
static unsigned char uc_g;
static short ss_g;
static unsigned short us_g;

static void boundaries(void)
{
  int v[] = { 0, 1, 127, 128, 255, 256, 300, -1, -128, -129, 32767, 32768,
              65535, 65536, -32768, -32769, 100000 };
  int i;
  for (i = 0; i < (int)(sizeof v / sizeof v[0]); i++)
    printf("%d: %d %d %d %d %d | %d %d %d %d\n", v[i], rsc(v[i]), ruc(v[i]),
           rss(v[i]), rus(v[i]), rc((unsigned)v[i]),
           psc((signed char)v[i]), puc((unsigned char)v[i]),
           pss((short)v[i]), pus((unsigned short)v[i]));
  printf("%d %d\n", pmix(-3, -300, 200, 60000, -7), pmix(5, 32767, 255, 65535, 0));
  /* The result is widened to int before the addition, so ruc(-1) + 1 is 256 and does not wrap to
     0. */
  printf("%d %d %d\n", rsc(200) + 1, ruc(-1) + 1, rss(-1) == -1);
  printf("%d %d\n", rus(-1) == 65535, rsc(-1) < ruc(-1));
}

static void counters(void)
{
  unsigned char c = 250;
  unsigned short s = 65530;
  signed char d = 120;
  int i, n = 0;
  for (i = 0; i < 10; i++) {
    c++;
    s += 2;
    if (c == 0) n += 1;
    /* s reaches 0 on the third pass and is 0, 2, 4, 6, 8 on five passes; c reaches 0 once, so n
       ends at 501. */
    if (s < 10) n += 100;
  }
  printf("%d %d %d\n", c, s, n);
  for (n = 0; c != 3; c--)
    n++;
  printf("%d\n", n);
  d = (signed char)(d + 7);
  printf("%d\n", d);
  n = 0;
  /* The step must land exactly on 255, which it does after 17 rounds; overshooting would wrap c
     and continue the loop. */
  for (c = 0; c < 255; c += 15)
    n++;
  printf("%d %d\n", n, c);
}

static void stores(void)
{
  int i;
  for (i = -300; i < 70000; i += 9871) {
    sc_g = (signed char)i;
    uc_g = (unsigned char)i;
    ss_g = (short)i;
    us_g = (unsigned short)i;
    printf("%d %d %d %d %d\n", sc_g, uc_g, ss_g, us_g,
           sc_g + uc_g + ss_g + us_g);
  }
  {
    unsigned char bytes[4];
    unsigned short halves[2];
    unsigned w = 0x89abcdefu;
    bytes[0] = (unsigned char)w;
    bytes[1] = (unsigned char)(w >> 8);
    bytes[2] = (unsigned char)(w >> 16);
    bytes[3] = (unsigned char)(w >> 24);
    halves[0] = (unsigned short)w;
    halves[1] = (unsigned short)(w >> 16);
    printf("%x %x %x %x %x %x\n", bytes[0], bytes[1], bytes[2], bytes[3],
           halves[0], halves[1]);
    /* Widening to unsigned first matters for the top byte: 0x89 shifted by 24 does not fit a
       signed int. */
    printf("%x\n", (unsigned)bytes[3] << 24 | (unsigned)bytes[2] << 16 |
                   (unsigned)bytes[1] << 8 | bytes[0]);
  }
}

int main(void)
{
  boundaries();
  counters();
  stores();
  return 0;
}
