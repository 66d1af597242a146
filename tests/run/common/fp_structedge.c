/* Copies of structures whose size is not a multiple of the word: by
   assignment, by a call's result, as an argument and through varargs,
   into array elements and members with neighbours on both sides; the
   neighbours must keep their bytes.  Unions of floating and integer
   members are copied alike. */
#include <stdio.h>
#include <stdarg.h>

struct c1 { char a[1]; };
struct c3 { char a[3]; };
struct c5 { char a[5]; };
struct c6 { short s[3]; };
struct c7 { char a[7]; };
struct c9 { char a[9]; };
union uf { float f; char c[3]; };
union ud { double d; short s[5]; };

#define SET(v, n) fill((char *)&(v), sizeof (v), n)
#define SHOW(v) dump(#v, (char *)&(v), sizeof (v))

static void fill(char *p, unsigned n, int seed)
{
  unsigned i;
  for (i = 0; i < n; i++)
    p[i] = (char)(seed + i * 3);
}

static void dump(const char *name, char *p, unsigned n)
{
  unsigned i;
  printf("%s:", name);
  for (i = 0; i < n; i++)
    printf(" %d", p[i]);
  printf("\n");
}

#define KIND(T) \
  static struct T mk_##T(int seed) { struct T r; SET(r, seed); return r; } \
  static struct T id_##T(struct T v) { return v; } \
  static struct T va_##T(int n, ...) { struct T r; va_list ap; \
    va_start(ap, n); while (n-- > 0) r = va_arg(ap, struct T); va_end(ap); \
    return r; } \
  static void test_##T(void) { \
    static struct T arr[4]; \
    struct { char before; struct T m; char after; } h; \
    SET(arr, 100); SET(h, 50); \
    arr[1] = mk_##T(7); \
    arr[2] = id_##T(arr[1]); \
    arr[3] = va_##T(2, arr[0], arr[2]); \
    h.m = va_##T(1, mk_##T(-20)); \
    SHOW(arr); SHOW(h.before); SHOW(h.m); SHOW(h.after); \
    h.m = arr[0]; SHOW(h); \
  }

KIND(c1) KIND(c3) KIND(c5) KIND(c6) KIND(c7) KIND(c9)

static union uf mk_uf(float f) { union uf u; u.f = f; return u; }
static union ud mk_ud(double d) { union ud u; SET(u, 0); u.d = d; return u; }

int main(void)
{
  union uf fa[3];
  union ud da[3];
  test_c1(); test_c3(); test_c5(); test_c6(); test_c7(); test_c9();
  SET(fa, 1); SET(da, 2);
  fa[1] = mk_uf(1.5f);
  da[1] = mk_ud(-2.75);
  da[2] = da[1];
  printf("%g %g %d\n", (double)fa[1].f, da[2].d, da[2].s[4]);
  printf("%d %d %d\n", fa[0].c[0], fa[2].c[2], da[0].s[0]);
  return 0;
}
