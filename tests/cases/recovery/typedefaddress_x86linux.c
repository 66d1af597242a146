/* A typedef name used as a value is an error, also where a static
   initializer wants its address: no address of it reaches the output.
   An initializer of the wrong type is replaced by a zero of the
   object's own type and size. */
typedef int t;
typedef struct { int a; int b; } s;
typedef int arr[3];
typedef int fn(void);
t x = &t;
t *p = &t;
int y = sizeof &t;
static int *q = &t;
int *v[] = { &t, 0, &s.b };
int *e = t;
int (*g)(void) = fn;
void f(void) { static int *q = &t; int *r = &arr[1]; int z = sizeof &t; }
double d[] = { &t, 1, &x };
char c = &x;
int *w = 1.5;
