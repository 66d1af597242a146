/* Output through putchar alone, for programs that read no header of the
   C library (so that they build on every target as they are). */
int putchar(int c);

static void prints(const char *s) {
  while (*s)
    putchar(*s++);
}

static void printu(unsigned u) {
  char buf[12];
  int n = 0;
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n > 0)
    putchar(buf[--n]);
}

static void printi(int i) {
  if (i < 0) {
    putchar('-');
    printu(0u - (unsigned)i);
  } else {
    printu(i);
  }
}

static void printx(unsigned u) {
  int k;
  for (k = 28; k >= 0; k -= 4)
    putchar("0123456789abcdef"[(u >> k) & 15]);
}

/* A double to six decimals, rounded toward zero.  The scaled fraction is
   stored as a double before it is truncated, so that a machine that
   computes in more precision than double (the x87) prints the same. */
static void printd(double d) {
  unsigned whole, frac;
  volatile double scaled;
  if (d < 0) {
    putchar('-');
    d = -d;
  }
  whole = (unsigned)d;
  scaled = (d - whole) * 1000000.0;
  frac = (unsigned)scaled;
  printu(whole);
  putchar('.');
  printu(frac / 100000);
  printu(frac / 10000 % 10);
  printu(frac / 1000 % 10);
  printu(frac / 100 % 10);
  printu(frac / 10 % 10);
  printu(frac % 10);
}

static void nl(void) { putchar('\n'); }
