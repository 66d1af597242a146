/* Initializers do not complete an incomplete enum. */
enum dir @ RTH, EAST = 4, SOUTH } heading = SOUTH;
enum dir turn(enum dir d) { return d; }
enum e x = 4;
struct s y = { 1 };
int f(enum e a, struct s b) { return sizeof x + sizeof y; }
