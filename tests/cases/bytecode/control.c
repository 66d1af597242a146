/* Control flow: a dense switch becomes a jump table in the literal
   segment (holes go to the default), comparisons of every kind jump to
   labels, and goto, loops and && || ?: lower to jumps. */
int sw(int n) {
  switch (n) {
  case 1: return 10;
  case 2: return 20;
  case 3: return 30;
  case 5: return 50;
  default: return 0;
  }
}
int cmp(int a, unsigned b, float f) {
  int k = 0;
  if (a == 1) k++;
  if (a != 2) k++;
  if (b < 3) k++;
  if (b <= 4) k++;
  if (f > 5) k++;
  if (f >= 6) k++;
  while (a && k || !b)
    a = a > 0 ? a - 1 : 0;
again:
  if (--k > 0)
    goto again;
  return k;
}
