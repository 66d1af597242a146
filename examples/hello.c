/*
 * Prints a squared distance, a string of digits and its length.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct point { int x, y; };
static int dist2(struct point *a, struct point *b) {
  int dx = a->x - b->x, dy = a->y - b->y;
  return dx * dx + dy * dy;
}

int main(int argc, char **argv) {
  struct point p = {1, 2}, q = {4, 6};
  char buf[32];
  int i;
  /* Each pass overwrites the previous terminating null, so buf ends as "012". */
  for (i = 0; i < 3; i++)
    sprintf(buf + i, "%d", i);
  /* Prints "25 012 3", as 9 + 16 = 25. */
  printf("%d %s %lu\n", dist2(&p, &q), buf, (unsigned long)strlen(buf));
  return argc > 5 ? EXIT_FAILURE : EXIT_SUCCESS;
}
