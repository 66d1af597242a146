/* Expressions: every operator, conversions, casts, sizeof, pointers and
   compound assignment. */
int g = 3;
unsigned ug = 7u;
double dg = 1.5;
int arr[10];
char text[] = "text";

static int side(int *p) { return ++*p; }

int main(void) {
  int a = 1, b = 2, c, *p = arr, *q = &arr[5], **pp = &p;
  unsigned u = 40000u;
  long l = 100000L;
  unsigned long ul = 4000000000UL;
  short sh = -5;
  char ch = 'z';
  float f = 2.5f;
  double d;
  long double ld = 1.0L;
  /* The conditional keeps the divisor nonzero; here the value is 1 + 2 - 1 * 2 / 2 % 3, or 2. */
  c = a + b - a * b / (b ? b : 1) % 3;
  /* ^ binds tighter than |, so this is 8 | (1 ^ 0) | ~1, which is -1. */
  c = (a << 3) | (b >> 1) ^ (a & b) | ~a;
  c = !a || (b && c) || a == b || a != b || a < b || a <= b || a > b ||
      a >= b;
  c += 1; c -= 2; c *= 3; c /= 4; c %= 5; c <<= 1; c >>= 1; c &= 7;
  /* From c = 1 the steps on the line above pass through 2 to 0; these give 8 and then 11. */
  c |= 8; c ^= 3;
  a++; ++a; b--; --b;
  c = a++ + ++b - b-- - --a;
  c = (a++, b++, c);
  c = a ? b : c ? a : b;
  d = a + u + l + ul + sh + ch + f + dg + (double)ld;
  u = (unsigned)-1;
  l = (long)d;
  f = (float)d;
  ch = (char)l;
  c = q - p;
  p = p + 2;
  p = 3 + p;
  p -= 1;
  p++;
  /* The steps above moved p by 2, 3, -1 and 1 elements to &arr[5], so p < q fails and c is 0. */
  c = p < q && p != 0 && q == &arr[5];
  c = *p + p[1] + 2[arr] + *(arr + 3) + **pp;
  c = sizeof a + sizeof(int) + sizeof arr / sizeof arr[0] + sizeof(char *) +
      sizeof text + sizeof(struct { int x; double y; }) + (int)sizeof(d + 1);
  c = side(&a) + side(&b);
  c = (int)(char)c + (int)(unsigned char)c + (int)(short)c;
  d = ug / 2.0 + (double)ug + g * dg;
  c = -a + +b - -c;
  p = (int *)(void *)pp;
  p = 0;
  c = p == 0;
  c = text[0] == 't' ? 'T' : text[0];
  c = (a > b) + (a < b) * 2;
  return c != 0;
}
