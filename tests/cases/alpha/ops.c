# 1 "ops.c"
/* Canonical 4-byte values, constants from $31, comparisons, switch
   tables, block copies of unaligned structures and line records. */
struct u { char c[19]; };
struct u a, b;
unsigned ua, ub;
int ia, ib;

void ops(void) {
  ua = ua + ub;
  ia = ia & ib;
  ia = 0;
  if (ua < ub)
    ia = ia << 3;
  a = b;
}

int sw(int x) {
  switch (x) {
  case 1: return 10;
  case 2: return 20;
  case 5: return 50;
  }
  return 0;
}

double conv(int n, long m) { return (double)n + (float)m; }
