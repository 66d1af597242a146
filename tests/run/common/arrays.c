/* Pointers and arrays: pointer arithmetic and comparison, two-dimensional
   arrays, arrays of pointers, pointers to functions and string functions of
   the C library. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int table[4][5];
char *words[] = {"pear", "apple", "fig", "banana", "cherry"};

/* qsort passes pointers to the elements, which are themselves char pointers, so each needs one
   dereference before strcmp. */
static int cmp(const void *a, const void *b) {
  return strcmp(*(char *const *)a, *(char *const *)b);
}

static int twice(int x) { return 2 * x; }
static int square(int x) { return x * x; }

/* Swaps inward from both ends until the pointers meet. s must not be empty, or e would start
   before the string. */
static void reverse(char *s) {
  char *e = s + strlen(s) - 1;
  while (s < e) {
    char t = *s;
    *s++ = *e;
    *e-- = t;
  }
}

int main(void) {
  int i, j, sum = 0, *p;
  int (*fns[2])(int) = {twice, square};
  char buf[64];
  short sh[6] = {1, -2, 3, -4, 5, -6};
  for (i = 0; i < 4; i++)
    for (j = 0; j < 5; j++)
      table[i][j] = i * 10 + j;
  /* Walks the rows as one run of 20 ints, stopping at the address just past the last row. It picks
     0, 3, 11, 14, 22, 30 and 33, so sum is 113. */
  for (p = &table[0][0]; p < &table[4][0]; p += 3)
    sum += *p;
  printf("sum %d %d\n", sum, (int)(&table[3][4] - &table[0][0]));
  qsort(words, 5, sizeof words[0], cmp);
  for (i = 0; i < 5; i++)
    printf("%s%c", words[i], i < 4 ? ' ' : '\n');
  for (i = 0; i < 2; i++)
    printf("%d ", fns[i](7));
  printf("\n");
  strcpy(buf, "Hello");
  strcat(buf, ", world");
  printf("%s %d\n", buf, (int)strlen(buf));
  reverse(buf);
  printf("%s\n", buf);
  printf("%d %d\n", strncmp("abcd", "abce", 3), strcmp("a", "b") < 0);
  printf("%s\n", strchr("find the t", 't'));
  memset(buf, 'x', 5);
  /* memset writes no terminator, and older text still follows the five x's. */
  buf[5] = 0;
  printf("%s\n", buf);
  /* The alternating signs give 1 - 4 + 9 - 16 + 25 - 36 = -21. */
  for (i = 0, sum = 0; i < 6; i++)
    sum += sh[i] * (i + 1);
  printf("%d\n", sum);
  {
    char *q = malloc(16);
    sprintf(q, "%d-%s", 42, "x");
    printf("%s\n", q);
    free(q);
  }
  return 0;
}
