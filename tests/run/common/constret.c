/* Functions whose result type is a const-qualified structure: the
   qualifier applies to no object, so the return stores into the caller's
   temporary like any other structure result. */
#include <stdio.h>

struct S { int a, b; char c[5]; };
struct C { const int k; int v; };

static const struct S g = {1, 2, "abcd"};

static const struct S global(void) { return g; }

static const struct S local(int n)
{
    struct S s;
    s = g;
    s.a = n;
    s.c[0] = 'x';
    return s;
}

static const struct S chained(int n) { return local(n + 1); }

static volatile const struct S both(void) { return g; }

static const struct C withconst(int v)
{
    struct C c = {7, 0};
    c.v = v;
    return c;
}

int main(void)
{
    struct S s;
    struct C c = withconst(9);
    s = global();
    printf("%d %d %s\n", s.a, s.b, s.c);
    s = local(5);
    printf("%d %d %s\n", s.a, s.b, s.c);
    s = chained(10);
    printf("%d %d %s\n", s.a, s.b, s.c);
    s = both();
    printf("%d %s %d %d\n", s.a, s.c, c.k, c.v);
    printf("%d\n", local(3).a + global().b);
    return 0;
}
