/* A structure call assigned into the first element or member of a larger
   object, and that assignment's value used: the value is the element or
   member, not the whole object. */
#include <stdio.h>
struct S { int a, b; };
struct T { struct S s; int c[4]; };
static int n;
static struct S f(void) { struct S r; r.a = ++n; r.b = 10 * n; return r; }
int main(void)
{
    struct S x, y[2];
    struct T w;
    x = (y[0] = f());
    printf("%d %d %d %d\n", x.a, x.b, y[0].a, y[0].b);
    w.c[0] = 99;
    x = (w.s = f());
    printf("%d %d %d %d %d\n", x.a, x.b, w.s.a, w.s.b, w.c[0]);
    printf("%d\n", (y[0] = f()).b + (w.s = f()).a);
    return 0;
}
