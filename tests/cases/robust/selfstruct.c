/* A struct that contains itself, after its error. */
struct a { struct a b; int x; }; struct a c = { 1 };
struct d { int y; struct d e[2]; } f = { 1, 2, 3 };
int g = sizeof(struct a);
