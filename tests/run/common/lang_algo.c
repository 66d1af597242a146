/* Small algorithms as programs from outside write them: CRC-32, FNV
   hashing, a sieve, insertion and shell sorts, binary search, matrix
   products, string reversal, gcd, bit counting and reversal, and a tiny
   expression evaluator with its own stack. */
#include <stdio.h>

/* Runs independent routines from main on fixed or computed data and prints what they return. Order
   matters in two places: the integers must be sorted before the binary search reads them, and the
   second string reversal works on text that the first has already turned round. Apart from the
   marks the sieve keeps between calls, the routines hold no state. */
static unsigned crc32(const unsigned char *p, int n)
{
  /* The register starts as all ones and is inverted at the end, so zero bytes of input give 0. n
     must not be negative, since the loop stops only when it reaches zero. */
  unsigned crc = 0xffffffffu;
  int k;
  while (n--) {
    crc ^= *p++;
    for (k = 0; k < 8; k++)
      crc = crc & 1 ? (crc >> 1) ^ 0xedb88320u : crc >> 1;
  }
  return ~crc;
}

static unsigned fnv(const char *s)
{
  unsigned h = 2166136261u;
  while (*s)
    h = (h ^ (unsigned char)*s++) * 16777619u;
  return h;
}

static int sieve(int n)
{
  /* The marks survive between calls. That does no harm, because a marked number is composite
     whatever n was; n must not exceed the array size. */
  static char composite[10000];
  int i, j, count = 0;
  for (i = 2; i < n; i++)
    if (!composite[i]) {
      count++;
      for (j = i * 2; j < n; j += i)
        composite[j] = 1;
    }
  return count;
}

static void insertion(int *a, int n)
{
  int i, j, t;
  for (i = 1; i < n; i++) {
    t = a[i];
    /* The strict comparison stops at an equal element, so equal values keep their order. */
    for (j = i; j > 0 && a[j - 1] > t; j--)
      a[j] = a[j - 1];
    a[j] = t;
  }
}

static void shell(double *a, int n)
{
  int gap, i, j;
  double t;
  /* For 15 elements the gaps are 7, 3 and 1; the last pass is a plain insertion sort over nearly
     ordered data. */
  for (gap = n / 2; gap > 0; gap /= 2)
    for (i = gap; i < n; i++)
      for (j = i - gap; j >= 0 && a[j] > a[j + gap]; j -= gap) {
        t = a[j];
        a[j] = a[j + gap];
        a[j + gap] = t;
      }
}

static int search(const int *a, int n, int key)
{
  int lo = 0, hi = n - 1;
  while (lo <= hi) {
    /* Written this way the midpoint cannot overflow as lo + hi could. */
    int mid = lo + (hi - lo) / 2;
    if (a[mid] == key)
      return mid;
    if (a[mid] < key)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  /* A miss returns the insertion point encoded as a negative number, so it can't be confused with
     index 0: below all elements gives -1, above all 20 gives -21. */
  return -(lo + 1);
}

static void matmul(int n, double a[][4], double b[][4], double c[][4])
{
  int i, j, k;
  for (i = 0; i < n; i++)
    for (j = 0; j < n; j++) {
      /* The cell is cleared and summed in place, so c must not overlap a or b. */
      c[i][j] = 0;
      for (k = 0; k < n; k++)
        c[i][j] += a[i][k] * b[k][j];
    }
}

static char *reverse(char *s)
{
  char *b = s, *e = s, t;
  while (*e)
    e++;
  /* e stands on the terminator at first, so the decrement must come before the comparison and the
     swap. */
  while (b < --e) {
    t = *b;
    *b++ = *e;
    *e = t;
  }
  return s;
}

static unsigned gcd(unsigned a, unsigned b)
{
  /* If a is smaller than b the first round just swaps them. 1071 and 462 go through 147 and 21 to
     0, giving 21; a zero b returns a at once. */
  while (b) {
    unsigned t = a % b;
    a = b;
    b = t;
  }
  return a;
}

static int popcount(unsigned x)
{
  int n = 0;
  /* Each step clears the lowest set bit, so the loop runs once per set bit. */
  for (; x; x &= x - 1)
    n++;
  return n;
}

static unsigned bitreverse(unsigned x)
{
  /* Swaps neighbouring bits, then pairs, then nibbles, and finally the four bytes, which turns 1
     into 0x80000000. */
  x = (x & 0x55555555u) << 1 | (x >> 1 & 0x55555555u);
  x = (x & 0x33333333u) << 2 | (x >> 2 & 0x33333333u);
  x = (x & 0x0f0f0f0fu) << 4 | (x >> 4 & 0x0f0f0f0fu);
  x = (x << 24) | ((x & 0xff00u) << 8) | ((x >> 8) & 0xff00u) | (x >> 24);
  return x;
}

/* Evaluates digits, + - * / and parentheses, left to right with the
   usual precedence, through an explicit operand and operator stack. */
static int prec(char op) { return op == '+' || op == '-' ? 1 : op == '(' ? 0 : 2; }
static int apply(int a, char op, int b)
{
  switch (op) {
  case '+': return a + b;
  case '-': return a - b;
  case '*': return a * b;
  /* Division by zero yields 0 instead of trapping. */
  default: return b ? a / b : 0;
  }
}
/* Expects balanced parentheses, no spaces, and no more than 32 pending values or operators. */
static int eval(const char *s)
{
  int vals[32], nv = 0;
  char ops[32];
  int no = 0;
  for (; *s; s++) {
    if (*s >= '0' && *s <= '9') {
      int v = 0;
      while (*s >= '0' && *s <= '9')
        v = v * 10 + (*s++ - '0');
      /* The digit loop ends one past the number; stepping back lets the outer s++ land on the next
         character. */
      s--;
      vals[nv++] = v;
    } else if (*s == '(')
      ops[no++] = '(';
    else if (*s == ')') {
      while (ops[no - 1] != '(') {
        nv--;
        vals[nv - 1] = apply(vals[nv - 1], ops[--no], vals[nv]);
      }
      no--;
    } else {
      /* Popping on equal precedence makes operators group from the left, so 8-3-2 is 3. An open
         parenthesis ranks 0 and stops the loop. */
      while (no > 0 && prec(ops[no - 1]) >= prec(*s)) {
        nv--;
        vals[nv - 1] = apply(vals[nv - 1], ops[--no], vals[nv]);
      }
      ops[no++] = *s;
    }
  }
  while (no > 0) {
    nv--;
    vals[nv - 1] = apply(vals[nv - 1], ops[--no], vals[nv]);
  }
  return vals[0];
}

int main(void)
{
  static unsigned char data[256];
  int ints[20], i;
  double ds[15];
  double a[4][4], b[4][4], c[4][4];
  char text[] = "a man, a plan";
  for (i = 0; i < 256; i++)
    data[i] = (unsigned char)(i * 7 + 3);
  printf("%08x %08x %08x\n", crc32(data, 256), crc32((const unsigned char *)"123456789", 9),
         crc32(data, 0));
  printf("%08x %08x\n", fnv("hello"), fnv(""));
  printf("%d %d\n", sieve(100), sieve(10000));
  for (i = 0; i < 20; i++)
    ints[i] = (i * 7919) % 101 - 50;
  insertion(ints, 20);
  for (i = 0; i < 20; i++)
    printf("%d ", ints[i]);
  printf("| %d %d %d\n", search(ints, 20, ints[13]), search(ints, 20, 1000),
         search(ints, 20, -1000));
  for (i = 0; i < 15; i++)
    ds[i] = (i * 37 % 15) * 0.5 - 3;
  shell(ds, 15);
  for (i = 0; i < 15; i++)
    printf("%g ", ds[i]);
  printf("\n");
  for (i = 0; i < 16; i++) {
    a[i / 4][i % 4] = i + 1;
    b[i / 4][i % 4] = i % 3 - 1;
  }
  matmul(4, a, b, c);
  for (i = 0; i < 16; i++)
    printf("%g%c", c[i / 4][i % 4], i % 4 == 3 ? '\n' : ' ');
  printf("%s|", reverse(text));
  /* text now reads "nalp a ,nam a", so reversing from offset 8 prints "a man". */
  printf("%s\n", reverse(text + 8));
  printf("%u %u %u\n", gcd(1071, 462), gcd(4294967295u, 65535), gcd(17, 0));
  printf("%d %d %d %08x %08x\n", popcount(0), popcount(0xffffffffu),
         popcount(0x12345678u), bitreverse(1), bitreverse(0x12345678u));
  printf("%d %d %d\n", eval("1+2*3"), eval("(1+2)*3-4/2"), eval("2*(3+(4-1)*2)-7"));
  return 0;
}
