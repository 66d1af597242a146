/* Every operator class on signed, unsigned, pointer and floating values:
   arithmetic, shifts, bitwise, unary, conversions and loads/stores. */
int i, j;
unsigned u, v;
char c;
short s;
unsigned char uc;
float f, g;
int *p;
void ints(void) {
  i = i + j; i = i - j; i = i * j; i = i / j; i = i % j;
  i = i << j; i = i >> j; i = i & j; i = i | j; i = i ^ j;
  i = -i; i = ~i;
}
void unsigneds(void) {
  u = u * v; u = u / v; u = u % v; u = u >> v; u = ~u;
  u = 3000000000u; p = 0;
}
void floats(void) {
  f = f + g; f = f - g; f = f * g; f = f / g; f = -f;
}
void conversions(void) {
  c = i; s = c; i = uc; u = i; i = u; f = i; i = f; uc = u;
  p = (int *)u; u = (unsigned)p; p = p + i; i = p - p;
}
