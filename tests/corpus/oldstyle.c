/* Old-style definitions and declarations mixed with prototypes. */
int proto(int, long);
double promote();
int noargs();

int proto(a, b)
int a;
long b;
{
  return a + (int)b;
}

/* With no prototype in force, callers pass c and s as int and f as double. */
double promote(c, f, s)
char c;
float f;
short s;
{
  return c + f + s;
}

int noargs() { return 3; }

/* x and y have no declarations, so both are int. */
int untyped(x, y)
{
  return x * y;
}

static int mixed(p, n, q)
char *p;
register int n;
struct { int k; } *q;
{
  /* A null q adds 0. */
  return p[n] + (q ? q->k : 0);
}

int main()
{
  int r;
  r = proto(1, 2L) + (int)promote('a', 1.5, 3) + noargs() + untyped(2, 3);
  r += mixed("abc", 1, 0);
  return r == 0;
}
