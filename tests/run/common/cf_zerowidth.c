/* Unnamed bit fields, zero-width ones among them: a zero-width field
   closes the open unit (and after another kind of member moves what
   follows to the next unit, or on Windows does nothing), and an unnamed
   field places the members that follow without aligning the structure
   (on Windows it aligns it like any bit field).  The sizes, the offsets
   of the members after them, the values stored around them and those
   of static arrays initialized. */
#include <stdio.h>

struct a { int b1 : 15; unsigned : 0; };
struct b { int b1 : 15; unsigned : 0; int c : 3; };
struct c { char m; int : 0; char n; };
struct d { int b1 : 15; unsigned : 0; char n; };
struct e { int m0; unsigned : 0; int b : 3; };
struct g { int : 3; char n; };
struct i { short s; int : 0; };
struct j { char c; unsigned : 0; unsigned : 0; char d; };
struct k { unsigned x : 20; unsigned : 0; unsigned y : 20; unsigned : 5;
           unsigned z : 3; };
union u { char c; int : 5; };

struct c sc[2] = {{'a', 'b'}, {'c', 'd'}};
struct g sg[3] = {{'e'}, {'f'}, {'g'}};
struct j sj = {'h', 'i'};
struct k sk[2] = {{1, 2, 3}, {0xfffff, 0xabcde, 7}};

#define OFF(s, m) (int)((char *)&(s).m - (char *)&(s))

int main(void)
{
  struct b vb;
  struct c vc;
  struct d vd;
  struct e ve;
  struct g vg;
  struct j vj;
  struct k vk;
  printf("%d %d %d %d %d %d %d %d %d %d\n", (int)sizeof(struct a),
         (int)sizeof(struct b), (int)sizeof(struct c), (int)sizeof(struct d),
         (int)sizeof(struct e), (int)sizeof(struct g), (int)sizeof(struct i),
         (int)sizeof(struct j), (int)sizeof(struct k), (int)sizeof(union u));
  printf("%d %d %d %d\n", OFF(vc, n), OFF(vd, n), OFF(vg, n), OFF(vj, d));
  vb.b1 = -1000;
  vb.c = -2;
  vc.m = 'm';
  vc.n = 'n';
  vd.b1 = 1000;
  vd.n = 'd';
  ve.m0 = 77;
  ve.b = 3;
  vg.n = 'g';
  vj.c = 'c';
  vj.d = 'd';
  vk.x = 0xfffff;
  vk.y = 12345;
  vk.z = 5;
  printf("%d %d %c%c %d %c %d %d %c %c%c %u %u %u\n", vb.b1, vb.c, vc.m,
         vc.n, vd.b1, vd.n, ve.m0, ve.b, vg.n, vj.c, vj.d, vk.x, vk.y, vk.z);
  printf("%c%c%c%c %c%c%c %c%c %u %u %u %u %u %u %d\n", sc[0].m, sc[0].n,
         sc[1].m, sc[1].n, sg[0].n, sg[1].n, sg[2].n, sj.c, sj.d, sk[0].x,
         sk[0].y, sk[0].z, sk[1].x, sk[1].y, sk[1].z, (int)sizeof sg);
  return 0;
}
