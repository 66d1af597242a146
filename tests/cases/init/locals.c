/* Initialises automatic arrays, a structure and a scalar, partly from the run-time values n and g. */
int g;
int f(int n) {
  int a[2] = { n, 1 };
  struct { int x; } s = { g };
  char str[3] = "abcd";
  int ok[] = { 1, 2, 3 };
  char t[] = "four";
  int scalar = n + 1;
  return a[0] + s.x + str[0] + ok[2] + t[3] + scalar + (int)sizeof t;
}
