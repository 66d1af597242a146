/* Floating values in single precision with exact results: arithmetic,
   comparisons and conversions both ways. */
void print(int);
float half = 0.5f, three = 3.0f;
int main(void) {
  float f = three * half, g;
  int i = 7;
  unsigned u = 9;
  g = f + i;
  print((int)(g * 4)); print((int)(f - three)); print((int)(three / half));
  print(f < three); print(f >= three); print(-f == -1.5f);
  print((int)(float)u); print((int)(i / 2.0f * 2));
  return 0;
}
