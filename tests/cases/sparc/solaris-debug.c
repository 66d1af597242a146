/* Stabs with -g: line numbers are ".stabd" directives on sparc/sun and
   ".stabn" with label differences on sparc/solaris. */
struct node { int value; struct node *next; };
int total(struct node *p) {
  int s = 0;
  while (p) {
    s += p->value;
    p = p->next;
  }
  return s;
}
