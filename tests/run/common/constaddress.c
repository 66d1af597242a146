/* Addresses of members of a constant address, as the classic offsetof
   computes them, including array members and members of array elements,
   in functions and in static initializers. */
#include <stdio.h>

struct d { int a; char n[8]; struct { short s[3]; } m[2]; double z; };

unsigned long offn(void) { return (unsigned long)&((struct d *)0)->n; }
char *at16(void) { return ((struct d *)16)->n + 2; }
int g = (int)&((struct d *)0)->n;
int h = (int)((struct d *)0)->m[1].s;
char *p2 = ((struct d *)16)->n + 2;
unsigned long z = (unsigned long)&((struct d *)0)->z;
/* The array member as an operand of sizeof, of & and of [] through a cast
   of a real pointer. */
int nsize = sizeof ((struct d *)16)->n;
int nelem(void *p) { return ((struct d *)p)->n[1]; }
long naddr(void) { return (char *)&((struct d *)16)->n - (char *)0; }

int main(void) {
  printf("%lu %d %d %d %d %lu\n", offn(), g, h, (int)(p2 - (char *)0),
         (int)(at16() - (char *)0), z);
  {
    struct d v;
    v.n[1] = 42;
    printf("%d %d %ld\n", nsize, nelem(&v), naddr());
  }
  return 0;
}
