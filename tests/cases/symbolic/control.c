/* Lowering to jumps: a switch table with gaps, short-circuit tests,
   a loop, a goto to the next label, a void conditional whose first arm
   ends with a label, and a valued conditional. */
int g;
void x(void);
void y(void);
int f(int a, int b) {
  switch (a) {
  case 1: g = 1;
  case 2: g = 2; break;
  case 5: return 5;
  case 6: g = 6;
  }
  if (a && b || !a) g = 3;
  while (a < b) a++;
  goto done;
done:
  a ? (b ? x() : y()) : x();
  return a > 0 ? a : 2;
}
