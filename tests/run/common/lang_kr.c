/* Functions without prototypes: old-style definitions called through
   declarations without parameter types (arguments promoted by default),
   implicitly declared functions, and a mix of old-style parameters of
   every narrow and floating type. */
#include <stdio.h>

struct pt { short x; char tag; double w; };

double kscale();
int ksum();
long kmix();
struct pt kmove();
double kfloat();

int main(void)
{
  char c = -5;
  short s = 1234;
  unsigned char uc = 250;
  float f = 0.75f;
  struct pt p;
  p.x = 10; p.tag = 'p'; p.w = 2.5;
  printf("%g %g\n", kscale(f, 4), kscale(1.5, 2));
  printf("%d %d\n", ksum(c, s, uc), ksum(-1, -1, 255));
  printf("%ld\n", kmix(3, 2.5f, (short)7, 'z', 1e3));
  p = kmove(p, 5, 0.5f);
  printf("%d %c %g\n", p.x, p.tag, p.w);
  printf("%d\n", implicit(6, 7));
  printf("%g\n", kfloat(2.0f, 3.0f));
  return 0;
}

double kscale(x, k) float x; int k;
{
  return x * k;
}

int ksum(a, b, c) char a; short b; unsigned char c;
{
  return a * 100000 + b * 10 + c;
}

long kmix(i, f, s, c, d) int i; float f; short s; char c; double d;
{
  return (long)(i * 1000 + f * 100 + s * 10 + c + d);
}

struct pt kmove(p, dx, dw) struct pt p; int dx; float dw;
{
  p.x = (short)(p.x + dx);
  p.tag++;
  p.w *= dw;
  return p;
}

int implicit(a, b) int a, b;
{
  return a * b + 1;
}

double kfloat(a, b) float a, b;
{
  double r = a / b;
  return r + (double)a * b;
}
