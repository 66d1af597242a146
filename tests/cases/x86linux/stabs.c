/* Stabs output: basic types, a struct that points to itself, an incomplete
   struct, an enum, a struct with enough fields to be continued on a second
   directive, a typedef, nested blocks, locals, parameters and statics. */
struct node { int value; struct node *next; };
struct opaque;
enum color { RED, GREEN = 5, BLUE };
struct wide {
  int alpha_field_one, beta_field_two, gamma_field_three, delta_field_four;
  unsigned flag : 3;
  char tail[7];
};
typedef struct node Node;
struct opaque *op;
static int counter;
Node head;
struct wide w;
enum color paint = GREEN;
int walk(Node *n, int limit) {
  int total = 0;
  static int calls;
  calls++;
  while (n && limit-- > 0) {
    int v = n->value;
    total += v;
    n = n->next;
  }
  return total + counter;
}
