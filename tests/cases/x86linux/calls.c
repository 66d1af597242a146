/* Calls: a function returning a struct ends with "ret $4"; its caller adds
   back only the bytes beyond the hidden result address; a variable shift
   computes in eax with the count in ecx; division uses eax and ecx. */
struct s3 { int a, b, c; };
struct s3 make(int a, int b, int c) {
  struct s3 r;
  r.a = a;
  r.b = b;
  r.c = c;
  return r;
}
int shifts(int x, int n) { return (x << n) + (x >> 3); }
int divs(int x, int y) { return x / y - x % y; }
int user(void) {
  struct s3 v;
  v = make(1, 2, 3);
  return v.a;
}
