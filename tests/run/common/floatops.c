/* Floating arithmetic, conversions both ways, comparisons and negation. */
#include "print.h"

/* main feeds pairs from this table and the next to dops and fops, which print each result; dv[0]
   is 0.0, so it also turns up as a divisor. */
double dv[] = {0.0, 1.0, -2.5, 3.75, 1e4, -0.001, 1234.5678};
float fv[] = {0.5f, -1.25f, 100.0f, 3.0f};

static void dops(double a, double b) {
  printd(a + b); putchar(' ');
  printd(a - b); putchar(' ');
  printd(a * b); putchar(' ');
  /* A zero divisor, which dv[0] supplies, drops the quotient from the line. */
  if (b != 0) {
    printd(a / b); putchar(' ');
  }
  printd(-a); putchar(' ');
  printi(a < b); printi(a <= b); printi(a > b); printi(a >= b);
  printi(a == b); printi(a != b);
  nl();
}

static void fops(float a, float b) {
  float s = a + b, m = a * b;
  printd(s); putchar(' ');
  printd(m); putchar(' ');
  printd(a / b); putchar(' ');
  printd(-a); putchar(' ');
  printi(a < b); printi(a == b);
  nl();
}

int main(void) {
  int i, j;
  double acc = 0;
  float f = 0;
  for (i = 0; i < 7; i++)
    for (j = 0; j < 7; j += 2)
      dops(dv[i], dv[j]);
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++)
      fops(fv[i], fv[j]);
  /* Steps of 0.5 and 0.25 are exact and cancel around zero, so main returns 7. */
  for (i = -5; i <= 5; i++) {
    acc += i * 0.5;
    f += (float)i / 4;
    printi((int)(i * 2.75)); putchar(' ');
    printi((int)(float)(i * 1.5)); putchar(' ');
  }
  nl();
  printd(acc); putchar(' '); printd(f); nl();
  /* Above INT_MAX for a 32-bit int, so it must convert as unsigned. */
  printd((double)(unsigned)3000000000u / 2); nl();
  return (int)(acc * 10) + 7;
}
