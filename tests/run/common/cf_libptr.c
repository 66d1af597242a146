/* Functions of <ctype.h>, <string.h> and <stdlib.h> called through
   pointers (their names in parentheses, so that a macro of the same
   name does not stand in): a table of classifiers applied to every
   character, string functions chosen from tables, qsort and bsearch
   with comparison functions, and the conversion and arithmetic
   functions of <stdlib.h>. */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The order here is the order of the printed count:sum pairs. The sum separates classes of equal
   size: islower and isupper both count 26, but sum to 2847 and 2015 in ASCII. */
static int (*const classes[])(int) = {
  (isalnum), (isalpha), (iscntrl), (isdigit), (isgraph), (islower),
  (isprint), (ispunct), (isspace), (isupper), (isxdigit)
};

/* Returns 1 when the first value is smaller, which sorts largest first. Comparing instead of
   subtracting avoids overflow for distant values. */
static int bydesc(const void *a, const void *b)
{
  int x = *(const int *)a, y = *(const int *)b;
  return x < y ? 1 : x > y ? -1 : 0;
}

/* The array elements are themselves char pointers, so each argument is a pointer to one and needs
   a dereference before strcmp. */
static int bystr(const void *a, const void *b)
{
  return (strcmp)(*(char *const *)a, *(char *const *)b);
}

int main(void)
{
  int (*up)(int) = (toupper), (*low)(int) = (tolower);
  size_t (*len)(const char *) = (strlen);
  int (*cmps[])(const char *, const char *) = {(strcmp), (strcoll)};
  char *(*finds[])(const char *, int) = {(strchr), (strrchr)};
  char *(*cp)(char *, const char *) = (strcpy);
  char *(*ct)(char *, const char *) = (strcat);
  void *(*mc)(void *, const void *, size_t) = (memcpy);
  void *(*ms)(void *, int, size_t) = (memset);
  int (*mcmp)(const void *, const void *, size_t) = (memcmp);
  void (*sort)(void *, size_t, size_t, int (*)(const void *, const void *)) =
      (qsort);
  long (*tol)(const char *, char **, int) = (strtol);
  unsigned long (*toul)(const char *, char **, int) = (strtoul);
  double (*tod)(const char *, char **) = (strtod);
  int (*ai)(const char *) = (atoi);
  int (*ab)(int) = (abs);
  long (*lab)(long) = (labs);
  div_t (*dv)(int, int) = (div);
  ldiv_t (*ldv)(long, long) = (ldiv);
  int nums[] = {5, -3, 99, 0, 42, -100, 7};
  char *names[] = {"pear", "apple", "fig", "banana", "cherry"};
  char *key = "fig", **hit;
  char buf[40], *end;
  unsigned k, c;
  div_t q;
  ldiv_t lq;
  for (k = 0; k < sizeof classes / sizeof classes[0]; k++) {
    unsigned count = 0, sum = 0;
    for (c = 0; c < 128; c++)
      if ((*classes[k])((int)c)) {
        count++;
        sum += c;
      }
    printf("%u:%u ", count, sum);
  }
  printf("\n%c%c%c %d\n", up('q'), low('Q'), up('5'), up(EOF) == EOF);
  cp(buf, "hello");
  ct(buf, ", world");
  printf("%s %d %d %d\n", buf, (int)len(buf), cmps[0](buf, "hello") > 0,
         cmps[1]("a", "a"));
  printf("%s %s\n", finds[0](buf, 'o'), finds[1](buf, 'o'));
  ms(buf, 'x', 3);
  /* Copies two bytes without a terminator, so the old tail survives and buf reads "xxxYZ, world". */
  mc(buf + 3, "YZ", 2);
  printf("%s %d\n", buf, mcmp(buf, "xxxYZ", 5));
  sort(nums, sizeof nums / sizeof nums[0], sizeof nums[0], bydesc);
  for (k = 0; k < sizeof nums / sizeof nums[0]; k++)
    printf("%d ", nums[k]);
  qsort(names, 5, sizeof names[0], bystr);
  /* The array must already be sorted by the same bystr. The key is passed by address to look like
     an element; "fig" is found at index 3. */
  hit = (char **)(bsearch)(&key, names, 5, sizeof names[0], bystr);
  printf("| %s %s %s %d\n", names[0], names[4], *hit, (int)(hit - names));
  /* Base 0 takes the 0x prefix as hexadecimal, giving -31 and leaving end at "Z". end is printed
     in the next statement because argument evaluation order is unspecified. */
  printf("%ld %lu %.3f %d\n", tol("-0x1fZ", &end, 0), toul("777", 0, 8),
         tod("2.5e3x", 0), ai("  -42abc"));
  printf("[%s] %d %ld\n", end, ab(-9), lab(-123456L));
  /* Quotients truncate toward zero and remainders follow the dividend's sign: -3 and -2 here, -3
     and 2 below. */
  q = dv(-17, 5);
  lq = ldv(17L, -5L);
  printf("%d %d %ld %ld\n", q.quot, q.rem, lq.quot, lq.rem);
  return 0;
}
