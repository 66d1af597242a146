/* Bit fields (signed and unsigned, packed and spanning), unsigned and signed
   conversions between every integer width, and char arithmetic. */
#include <stdio.h>

/* The widths add up to 32 bits, so the fields can share one 32-bit unit. */
struct flags {
  unsigned a : 3;
  int b : 5;
  unsigned c : 1;
  unsigned d : 12;
  int e : 11;
};

int main(void) {
  struct flags f;
  int i;
  unsigned char uc = 250;
  signed char sc = -100;
  short s = -12345;
  unsigned short us = 60000;
  f.a = 5;
  f.b = -9;
  f.c = 1;
  f.d = 4000;
  f.e = -1000;
  printf("%d %d %d %d %d\n", f.a, f.b, f.c, f.d, f.e);
  /* Stores keep only the field's bits: 9 in three bits becomes 1, and -18 in five signed bits
     becomes 14. */
  f.a += 4;
  f.b = f.b * 2;
  f.d |= 0x55;
  printf("%d %d %d %d %d\n", f.a, f.b, f.c, f.d, f.e);
  /* Clearing c and e must leave the neighbouring fields' bits alone. */
  f.c = 0;
  f.e = 0;
  printf("%d %d\n", f.c, f.e);
  printf("%d %d %d %d\n", uc, sc, s, us);
  printf("%d %u %d %u\n", (int)uc, (unsigned)sc, (int)s, (unsigned)us);
  printf("%d %d\n", (unsigned char)sc, (signed char)uc);
  printf("%d %d\n", (short)us, (unsigned short)s);
  /* Both wrap on narrowing back to 8 bits: 260 becomes 4 and -130 becomes 126. */
  uc += 10;
  sc -= 30;
  printf("%d %d\n", uc, sc);
  for (i = 0; i < 5; i++)
    printf("%c", 'a' + i * 3);
  printf("\n");
  printf("%u %d\n", (unsigned)-1 / 3, (int)(3000000000u / 7));
  printf("%d\n", (int)sizeof(struct flags));
  return 0;
}
