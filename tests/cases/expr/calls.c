/* Makes calls with differing argument counts, argument types and callees, including a variadic
   function. */
struct s { int a; unsigned f : 3; } sv, *sp;
int i, *ip, arr[4];
double d;
void v(void);
int two(int, double);
int vf(int, ...);


void calls(void)
{
  two(1);
  two(1, 2.0, 3);
  two(sp, 1.0);
  two(1, sv);
  i = v();
  notdeclared(1);
  i();
  vf(1, sv);
}
