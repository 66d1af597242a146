/* Switches over several controlling types and label sets, two of them with a few labels spread
   over about ten thousand values. */
int sw(int c, double d, char *p) {
  switch (c) { case 1: case 1: break; case 2: ; }
  switch (c) { }
  switch (c) { default: ; default: ; }
  switch (d) { case 1: ; }
  switch (p) { case 0: ; }
  switch (c) { case c: ; case 1.5: ; case 2: ; }
  switch (c) { case 0: case 9998: case 1: case 2: case 3: ; }
  switch (c) { case 0: case 9999: case 1: case 2: case 3: case 4: case 5: ; }
  switch (c) { c++; case 7: ; }
  return c;
}
void cs(void) { case 1: ; default: ; }
