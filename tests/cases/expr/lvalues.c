/* Uses constants, sums, arrays, casts and bit fields as operands of assignment, address-of and
   sizeof. */
struct s { int a; unsigned f : 3; } sv, *sp;
int i, *ip, arr[4];
double d;
void v(void);
int two(int, double);
int vf(int, ...);


void lvalues(void)
{
  const int c = 1;
  const int *cp = &c;
  c = 2;
  *cp = 3;
  i + 1 = 2;
  &(i + 1);
  arr = ip;
  /* Increment also applies to a double. */
  ++d;
  i = sizeof(sv.f);
  i = sizeof(v());
  i = sizeof(struct nosuch);
  (int)sv.f = 1;
  (unsigned)sv.f = 2;
}

