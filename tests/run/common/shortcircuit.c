/* Values shared across the arms of nested && and ||: an operand built
   before a short-circuit operator (the address of an assignment, the left
   side of an addition) must not be computed first inside an arm that may
   be skipped.  Each case with parameters, and again with globals. */
int putchar(int c);

static void printu(unsigned u) {
  char buf[12];
  int n = 0;
  do {
    buf[n++] = '0' + u % 10;
    u /= 10;
  } while (u);
  while (n > 0)
    putchar(buf[--n]);
}

static void show(const char *name, int v) {
  while (*name)
    putchar(*name++);
  putchar(' ');
  if (v < 0) {
    putchar('-');
    v = -v;
  }
  printu(v);
  putchar('\n');
}

int g[4], z;
int P, Q, I, A, C;

int h(int x) { return x; }

int store(int p, int q) { return (g[p] = (q + 2 != 0 || p)) || z; }
int storeg(void) { return (g[P] = (Q + 2 != 0 || P)) || z; }

int index2(int i, int q) {
  int a[2][3];
  a[0][0] = 0; a[0][1] = 1; a[0][2] = 0;
  return (a[i][i + 1] == (q + 5 != 0 || h(4))) || z;
}
int index2g(void) {
  int a[2][3];
  a[0][0] = 0; a[0][1] = 1; a[0][2] = 0;
  return (a[I][I + 1] == (Q + 5 != 0 || h(4))) || z;
}

int sum(int a, int c) { return (c + (a && c)) && 1; }
int sumg(void) { return (C + (A && C)) && 1; }

/* The shared value is also the index of the store. */
int restore(int p, int q) { return (g[p & 3] = (q || p)) + (p & 3) * 10; }
/* Three levels: the pending operand is reused two arms deep. */
int deep(int a, int b, int c) { return ((b ^ (a || (c && b))) || z) + b; }
/* A conditional expression as the nested operator. */
int ternary(int a, int c) { return ((c - (a ? c : 0)) || z) * 2 + c; }
/* An assignment inside the skipped arm. */
int assign(int a, int b) { return (a + (b || (g[3] = a))) && a; }
/* In a loop condition. */
int loop(int a, int c) {
  int n = 0;
  while (n < 4 && (c | (a && c)))
    n++;
  return n;
}

int main(void) {
  int i;
  show("store", store(1, 0));
  for (i = 0; i < 4; i++)
    show("g", g[i]);
  g[1] = 0;
  P = 1; Q = 0;
  show("storeg", storeg());
  for (i = 0; i < 4; i++)
    show("g", g[i]);
  I = 0; Q = 3;
  show("index2", index2(0, 3));
  show("index2g", index2g());
  for (i = 0; i < 2; i++) {
    A = i; C = 5;
    show("sum", sum(i, 5));
    show("sumg", sumg());
  }
  for (i = -2; i < 3; i++) {
    show("restore", restore(i, i & 1));
    show("deep", deep(i == 0, i + 2, i > 0));
    show("ternary", ternary(i & 1, i + 3));
    show("assign", assign(i, i < 0));
    show("loop", loop(i & 1, i + 2));
  }
  show("g3", g[3]);
  return 0;
}
