/* sizeof refuses a bit field it designates, not a value computed from one:
   n.c + 0 is an int, even when the addition folds away. */
struct { unsigned c : 3; int s : 5; int i; } n, *pn = &n;
int a = sizeof(n.c + 0), b = sizeof(n.s + 0), c = sizeof(pn->s * 1);
int d = sizeof(-n.c), h = sizeof(n.i + 0);
int e = sizeof n.c;
int f = sizeof(pn->s);
int g = sizeof((n.s));
char check[sizeof(n.s + 0) == sizeof(int) ? 1 : -1];
