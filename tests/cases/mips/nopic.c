/* With -pic=0: no .cpload or .cprestore, $25 is not saved, switch tables
   hold plain .word entries and the indirect jump has no .cpadd. */
int g(int);
int f(int k) {
  switch (k) {
  case 0: return g(1);
  case 1: return g(2);
  case 2: return g(3);
  case 3: return g(4);
  }
  return 0;
}
