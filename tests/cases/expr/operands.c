/* Applies arithmetic, unary, member and cast operators to pointers, doubles and structures as well
   as to ints. */
struct s { int a; unsigned f : 3; } sv, *sp;
int i, *ip, arr[4];
double d;
void v(void);
int two(int, double);
int vf(int, ...);


void operands(void)
{
  i = sp + ip;
  i = d % 2;
  i = d << 1;
  i = ~d;
  i = !sv;
  i = -sp;
  ip = d;
  i = sv;
  sv.a = *i;
  i = sp.a;
  i = sv->a;
  i = sv.nosuch;
  i = (struct s) i;
}

