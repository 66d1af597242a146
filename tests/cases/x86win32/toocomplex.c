/* A floating expression that needs more than eight x87 stack slots. */
double a, b;
double deep(void) {
  return (a + b) * ((a - b) * ((a + a) * ((b + b) * ((a * b) * ((b - a) *
         ((a / b) * ((b / a) * ((a + 1) * (b + 2)))))))));
}
