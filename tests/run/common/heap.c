/* Pointers, arrays, strings, heap memory and global data. */
#include "decls.h"

static char table[3][8] = {"one", "two", "three"};
static int counts[16];
double weights[4] = {0.5, 1.5, -2.25, 1e10};
char *names[] = {"alpha", "beta", "gamma", 0};

struct node { int value; struct node *next; };

int main(void) {
  struct node *head = 0, *n;
  char buf[64];
  int i, total = 0;
  /* Pushing at the head leaves the list in reverse order; the values sum to 285 - 70 = 215. */
  for (i = 0; i < 10; i++) {
    n = malloc(sizeof *n);
    n->value = i * i - 7;
    n->next = head;
    head = n;
  }
  for (n = head; n; n = n->next)
    total += n->value;
  while (head) {
    /* The link must be read before free ends the node's life. */
    n = head->next;
    free(head);
    head = n;
  }
  /* As 7 is odd, 16 successive steps visit every slot once; after 96, the last four raise slots 0,
     7, 14 and 5 to 7, the others staying at 6. */
  for (i = 0; i < 100; i++)
    counts[(i * 7) & 15]++;
  strcpy(buf, table[2]);
  buf[0] = 'T';
  sprintf(buf + strlen(buf), "/%s/%d", names[1], (int)strlen(names[2]));
  printf("%d %d %d %s\n", total, counts[3], counts[15], buf);
  printf("%g %g %d\n", weights[2], weights[3], strcmp(names[0], names[1]) < 0);
  memset(counts, 0, sizeof counts);
  printf("%d %c %s\n", counts[5], table[1][1], table[0]);
  return total & 0xff;
}
