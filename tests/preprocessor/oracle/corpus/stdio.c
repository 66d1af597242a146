/*
 * c is an int so that EOF stays distinct from every byte getc can return.
 */
#include <stdio.h>
int main(void) {
  FILE *f = fopen("x", "r");
  int c = getc(f);
  if (c == EOF) putc('\n', stdout);
  printf("%d %d %s\n", BUFSIZ, FILENAME_MAX, P_tmpdir);
  return fclose(f) || SEEK_SET || L_tmpnam;
}
