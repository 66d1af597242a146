/* Puts constant expressions into array sizes, initializers, case labels and shifts. */
int a[2147483647 + 1];
int b[1 / 0];
int c = 1 << 40;
unsigned u;
/* The conversion keeps 300 modulo 256, which is 44. */
int k = (unsigned char)300;
enum e { E = 0x7fffffff + 1 };
int f(void)
{
  int i = 0;
  switch (i) { case 1 + 1: case 2: break; }
  if (u >= 0) i = 1;
  if (u < 0) i = 2;
  i = -u;
  return i << 33;
}
