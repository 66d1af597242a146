/* Floating values a statement discards must not stay on the x87 stack:
   after more than eight of them, later arithmetic would read garbage. */
#include <stdio.h>

static int calls;
static double half(double x) { calls++; return x / 2; }
volatile double shared = 3.0;

double sum(int n) {
  double s = 0;
  int i;
  for (i = 0; i < n; i++) {
    half(i);
    shared;
    s += half(i) + 1.5;
  }
  return s;
}

int main(void) {
  double s = sum(20);
  int i;
  for (i = 0; i < 12; i++)
    half(i);
  printf("%.2f %d ", s, calls);
  printf("%.2f\n", half(s) * 3);
  return 0;
}
