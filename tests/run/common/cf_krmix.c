/* Old-style function definitions with char, short, float and unsigned
   narrow parameters, called without prototypes (arguments promoted by
   default) and through prototypes of the promoted types declared after
   the definitions; old-style functions returning float and char, taking
   register parameters, called through pointers, and whose narrow
   parameters have their addresses taken. */
#include <stdio.h>

int sumnarrow(c, s, uc, us) char c; short s; unsigned char uc;
    unsigned short us;
{
  return c + s + uc + us;
}

double mixf(a, f, b, g) int a; float f; char b; float g;
{
  return a * f + b * g;
}

float halve(f) float f;
{
  return f / 2;
}

char nextc(c) char c;
{
  return c + 1;
}

/* the parameters' own types: a float's address is that of a float */
double viaaddr(f, s, c) float f; short s; char c;
{
  float *pf = &f;
  short *ps = &s;
  char *pc = &c;
  *pf += 0.25f;
  *ps = (short)(*ps * 2);
  (*pc)++;
  return *pf + *ps + *pc + (double)sizeof f + sizeof s + sizeof c;
}

long regs(a, b, c) register int a; register long b; register char c;
{
  register int i;
  long t = 0;
  for (i = 0; i < a; i++)
    t += b + c;
  return t;
}

/* implicit int, and parameters not declared at all (int) */
twice(x)
{
  return 2 * x;
}

unsigned char truncs(x) unsigned char x;
{
  return x;
}

int sumnarrow(int, int, int, int);
double mixf(int, double, int, double);
double halvedouble();
int twice();

double callvia(fp, x) double (*fp)(); double x;
{
  return (*fp)(x);
}

double scale(x) double x;
{
  return x * 3;
}

int main()
{
  double (*pm)() = mixf;
  float (*ph)() = halve;
  char (*pn)() = nextc;
  char c = -7;
  short s = -300;
  unsigned char uc = 250;
  unsigned short us = 65000;
  float f = 1.5f;
  printf("%d\n", sumnarrow(c, s, uc, us));
  printf("%d\n", sumnarrow(-1, 70000, 257, 65537));  /* converted */
  printf("%.4f %.4f\n", mixf(3, f, 'a', 0.5f), (*pm)(2, 2.25, 10, 1.0));
  printf("%.4f %.4f\n", (double)halve(5.0f), (double)(*ph)(f));
  printf("%d %d\n", nextc('x'), (*pn)(c));
  printf("%.4f\n", viaaddr(f, s, c));
  printf("%ld\n", regs(4, 100000L, (char)3));
  printf("%d %d\n", twice(21), truncs(511));
  printf("%.4f\n", callvia(scale, 1.25));
  return 0;
}
