/* Pointers: arithmetic and differences, pointers to pointers, function
   pointers called indirectly, strings walked by pointer, qsort with a
   comparison function. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Subtraction is enough here because the elements are the digits 0 to 9, so the difference cannot
   overflow. */
static int cmp(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

static int twice(int x) { return 2 * x; }
static int square(int x) { return x * x; }

/* Takes the addresses of the pointers, so the caller's p and q trade targets while the integers
   stay where they are. */
static void swap(int **a, int **b) {
  int *t = *a;
  *a = *b;
  *b = t;
}

static int length(const char *s) {
  const char *p = s;
  while (*p)
    p++;
  /* p has stopped on the terminator, so the difference leaves it out: 12 for "hello, world". */
  return p - s;
}

int main(void) {
  int a[10] = {9, 3, 7, 1, 8, 2, 6, 4, 5, 0};
  int *p = a, *q = a + 9, i;
  int (*fns[2])(int) = {twice, square};
  char buf[32];
  char *words[] = {"pear", "apple", "fig"};
  qsort(a, 10, sizeof a[0], cmp);
  for (i = 0; i < 10; i++)
    printf("%d ", a[i]);
  printf("\n");
  printf("diff %d %d\n", (int)(q - p), *q - *p);
  swap(&p, &q);
  printf("swapped %d %d\n", *p, *q);
  /* i & 1 alternates the two functions, starting with twice(3) = 6 and square(4) = 16. */
  for (i = 0; i < 6; i++)
    printf("fn %d\n", fns[i & 1](i + 3));
  strcpy(buf, "hello");
  strcat(buf, ", world");
  printf("%s %d %d\n", buf, length(buf), (int)strlen(words[1]));
  for (p = a; p < a + 10; p += 3)
    *p = -*p;
  printf("%d %d %d %d\n", a[0], a[3], a[6], a[9]);
  printf("%c%c%c\n", *words[0], words[1][1], *(words[2] + 2));
  return 0;
}
