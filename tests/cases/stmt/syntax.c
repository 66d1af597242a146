/* Token sequences that exercise the parser's handling of statements; h is complete. */
int f(int x) {
  int y;
  y = x +;
  y = 1
  x = 2;
  ) ;
  if (x) y = 3 else y = 4;
  while (x > 0 x--;
  return y;
}
int g(void) { return 0 }
int h(void) { return 1; }
