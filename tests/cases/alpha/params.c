/* Parameters: argument word k in $(16+k) or $f(16+k); a leaf keeps them
   in their argument registers, a caller moves or stores them; the seventh
   and later words go on the stack; structures are passed by words. */
struct s3 { long a, b, c; };

double leaf(int i, double d, float f) { return i + d + f; }

double caller(int i, double d, float f) {
  return leaf(i, d, f) + i;
}

long seven(long a, long b, long c, long d, long e, long f, long g) {
  return a + g;
}

long callseven(void) { return seven(1, 2, 3, 4, 5, 6, 7); }

long bystruct(int k, struct s3 x) { return k + x.c; }

long passstruct(struct s3 *p) { return bystruct(1, *p); }

int var(int n, ...) { return n; }
