/* A small program of everything: a linked list of structures built with
   malloc, insertion sort of strings, a hash table, and a recursive
   expression evaluator over a character string. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Counts distinct words in chained buckets while main keeps all the words in sorted order, then
   evaluates one arithmetic string. Chains start empty because table is static, and add puts a new
   item at the head. expr, term and atom share the cursor src, which must be set before expr runs
   and is left on the first character not consumed. */
struct item { char name[16]; int count; struct item *next; };

static struct item *table[7];

static unsigned hash(const char *s) {
  unsigned h = 0;
  while (*s)
    h = h * 31 + (unsigned char)*s++;
  return h % 7;
}

static void add(const char *name) {
  struct item **pp = &table[hash(name)], *p;
  for (p = *pp; p; p = p->next)
    if (strcmp(p->name, name) == 0) {
      p->count++;
      return;
    }
  p = malloc(sizeof *p);
  strncpy(p->name, name, sizeof p->name - 1);
  /* strncpy adds no terminator when name has 15 or more characters, so the last byte is set by
     hand. */
  p->name[sizeof p->name - 1] = 0;
  p->count = 1;
  p->next = *pp;
  *pp = p;
}

static const char *src;
static int expr(void);

static int atom(void) {
  int v = 0;
  if (*src == '(') {
    src++;
    v = expr();
    src++;
    return v;
  }
  if (*src == '-') {
    src++;
    return -atom();
  }
  while (*src >= '0' && *src <= '9')
    v = v * 10 + *src++ - '0';
  return v;
}

static int term(void) {
  int v = atom();
  while (*src == '*' || *src == '/') {
    char op = *src++;
    int w = atom();
    /* Folding into v as it goes makes the operators left-associative: 10/(1+1)*-3 is 5 * -3 = -15. */
    v = op == '*' ? v * w : v / w;
  }
  return v;
}

static int expr(void) {
  int v = term();
  while (*src == '+' || *src == '-') {
    char op = *src++;
    int w = term();
    v = op == '+' ? v + w : v - w;
  }
  return v;
}

int main(void) {
  static const char *words[] = {"delta", "alpha", "echo", "bravo", "alpha",
                                "charlie", "delta", "alpha", "foxtrot"};
  const char *sorted[9];
  int i, j, n = 9;
  for (i = 0; i < n; i++) {
    const char *w = words[i];
    for (j = i; j > 0 && strcmp(sorted[j - 1], w) > 0; j--)
      sorted[j] = sorted[j - 1];
    sorted[j] = w;
    add(w);
  }
  for (i = 0; i < n; i++)
    printf("%s ", sorted[i]);
  printf("\n");
  for (i = 0; i < 7; i++) {
    struct item *p;
    for (p = table[i]; p; p = p->next)
      printf("[%d] %s %d\n", i, p->name, p->count);
  }
  /* Works out as 14 - (-15) + 14 = 43, the last 14 being 100/7 truncated. */
  src = "2*(3+4)-10/(1+1)*-3+100/7";
  printf("%d\n", expr());
  return 0;
}
