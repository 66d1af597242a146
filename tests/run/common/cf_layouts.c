/* Structure and union layouts as each target's C compiler makes them:
   members of every scalar type, arrays, nested structures and bit fields
   of int, signed and unsigned of widths 1 to 32 (and unnamed ones of
   width 0), their sizes and offsets, and the bytes that assigned values
   occupy (a bit field's place in its unit).  Generated from a fixed
   seed; the program is its own. */
#include <stdio.h>
#include <string.h>

union s0 {
  long m0;
  unsigned char m1;
  unsigned char m2;
  unsigned : 0;
  unsigned int b4 : 8;
  unsigned int b5 : 1;
};
struct s1 {
  char * m0;
  char * m1;
};
struct s2 {
  char m0;
};
union s3 {
  int b0 : 2;
  struct s2 n1;
  short m2;
};
struct s4 {
  int b0 : 15;
  struct s1 n1;
  int a2[4];
  float m3;
};
struct s5 {
  unsigned b0 : 3;
  unsigned short m1;
  unsigned int : 0;
  signed int b2 : 5;
  int m3;
  union s0 n4;
  unsigned : 0;
  signed int b5 : 8;
  unsigned int b6 : 9;
  int b7 : 17;
};
union s6 {
  unsigned int b0 : 7;
  union s3 n1;
  signed int : 0;
  unsigned int b2 : 1;
  unsigned char m3;
  signed int : 0;
  unsigned int b4 : 24;
  signed int b5 : 8;
};
struct s7 {
  int b0 : 16;
  char a1[3];
  unsigned int : 0;
  unsigned int b2 : 3;
  float m3;
  unsigned int : 0;
  signed int b4 : 9;
  long m5;
  int m6;
  unsigned m7;
};
struct s8 {
  short m0;
  unsigned : 0;
  unsigned b1 : 2;
  unsigned b2 : 32;
  unsigned : 0;
  signed int b4 : 7;
  double m5;
  char m6;
};
struct s9 {
  unsigned int b0 : 8;
  unsigned int b1 : 17;
  unsigned b2 : 1;
  signed int b3 : 1;
  struct s1 n4;
  int : 0;
  signed int b5 : 2;
  struct s1 n6;
  char * m7;
  signed int : 0;
  signed int b8 : 17;
};
struct s10 {
  unsigned int b0 : 32;
  float m1;
  short a2[1];
  signed int : 0;
  signed int b3 : 24;
  int a4[2];
  char a5[5];
  int : 0;
  signed int b6 : 24;
  unsigned char m7;
};
struct s11 {
  char a0[3];
  double m1;
  int a2[3];
  char * m3;
  unsigned short m4;
};
union s12 {
  unsigned short m0;
  signed int : 0;
  int b1 : 9;
  int m2;
  char a3[5];
  float m4;
  unsigned m5;
  unsigned m6;
};
struct s13 {
  signed int b0 : 3;
  int b1 : 16;
};
struct s14 {
  unsigned char m0;
  unsigned char m1;
  unsigned short m2;
  char a3[4];
  unsigned m4;
  unsigned int : 0;
  unsigned int b5 : 24;
};
union s15 {
  short m0;
  char m1;
};
union s16 {
  short m0;
  union s15 n1;
  unsigned m2;
  unsigned : 0;
  int b3 : 15;
  int b4 : 24;
  char a5[4];
  unsigned short m6;
  unsigned short m7;
};
struct s17 {
  signed int b0 : 3;
  unsigned b1 : 8;
  signed int b2 : 24;
  char * m3;
};
struct s18 {
  unsigned b0 : 15;
  int a1[5];
  unsigned : 0;
  int b2 : 9;
  short m3;
  int : 0;
  int b4 : 9;
  unsigned int b5 : 15;
  unsigned char m6;
  char m7;
  int : 0;
  int b8 : 5;
};
union s19 {
  unsigned int b0 : 1;
  unsigned b1 : 15;
  float m2;
  short a3[5];
  double m4;
  int m5;
  unsigned short m6;
  short m7;
  unsigned int : 0;
  signed int b8 : 8;
};
struct s20 {
  signed int b0 : 3;
  short m1;
  unsigned m2;
  unsigned int : 0;
  unsigned b3 : 2;
};
union s21 {
  unsigned b0 : 9;
  unsigned short m1;
};
struct s22 {
  long m0;
  signed int : 0;
  signed int b1 : 3;
  int b2 : 7;
  unsigned int b3 : 9;
  long m4;
  signed int : 0;
  int b5 : 16;
  unsigned b6 : 31;
};
struct s23 {
  int b0 : 5;
  short m1;
};
struct s24 {
  int m0;
  unsigned int : 0;
  signed int b1 : 15;
  unsigned : 0;
};
struct s25 {
  int b0 : 3;
  unsigned char m1;
};
struct s26 {
  int b0 : 32;
  short a1[5];
  unsigned : 0;
  int b2 : 5;
  char a3[1];
};
union s27 {
  signed int b0 : 3;
  double m1;
  int m2;
  unsigned : 0;
  signed int b3 : 17;
  signed int : 0;
};
struct s28 {
  double m0;
};
union s29 {
  short a0[1];
  long m1;
  double m2;
  long m3;
  int m4;
  unsigned short m5;
  unsigned : 0;
  unsigned int b6 : 32;
  char m7;
  char m8;
};

static void dump(const void *p, unsigned n)
{
  const unsigned char *b = (const unsigned char *)p;
  unsigned k;
  for (k = 0; k < n; k++)
    printf("%02x", b[k]);
  printf("\n");
}

int main(void)
{
  {
    union s0 v;
    memset(&v, 0, sizeof v);
    printf("s0 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    v.m2 = 47;
    v.b4 = 49u;
    v.b5 = 0u;
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    struct s1 v;
    memset(&v, 0, sizeof v);
    printf("s1 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.m0 = 0;
    v.m1 = 0;
    dump(&v, sizeof v);
    printf("\n");
  }
  {
    struct s2 v;
    memset(&v, 0, sizeof v);
    printf("s2 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    dump(&v, sizeof v);
    printf("\n");
  }
  {
    union s3 v;
    memset(&v, 0, sizeof v);
    printf("s3 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.m2 = 47;
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s4 v;
    memset(&v, 0, sizeof v);
    printf("s4 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a2 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf("\n");
    v.b0 = 3341;
    v.a2[3] = 47;
    v.m3 = 150.5;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s5 v;
    memset(&v, 0, sizeof v);
    printf("s5 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.n4 - (char *)&v));
    printf("\n");
    v.b0 = 5u;
    v.m1 = 28;
    v.b2 = 14;
    v.m3 = 65;
    v.b5 = 66;
    v.b6 = 277u;
    v.b7 = 34836;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b6);
    printf(" %ld", (long)v.b7);
    printf("\n");
  }
  {
    union s6 v;
    memset(&v, 0, sizeof v);
    printf("s6 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf("\n");
    v.b0 = 13u;
    v.b2 = 0u;
    v.m3 = 65;
    v.b4 = 3741099u;
    v.b5 = 66;
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    struct s7 v;
    memset(&v, 0, sizeof v);
    printf("s7 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.b0 = 3341;
    v.a1[2] = 28;
    v.b2 = 6u;
    v.m3 = 265.5;
    v.b4 = 171;
    v.m5 = 22;
    v.m6 = 29;
    v.m7 = 76;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s8 v;
    memset(&v, 0, sizeof v);
    printf("s8 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 3u;
    v.b2 = 169247150u;
    v.b4 = 32;
    v.m5 = 611.5;
    v.m6 = 22;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s9 v;
    memset(&v, 0, sizeof v);
    printf("s9 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n4 - (char *)&v));
    printf(" %d", (int)((char *)&v.n6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.b0 = 13u;
    v.b1 = 123628u;
    v.b2 = 1u;
    v.b3 = 0;
    v.b5 = 1;
    v.m7 = 0;
    v.b8 = 43759;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b8);
    printf("\n");
  }
  {
    struct s10 v;
    memset(&v, 0, sizeof v);
    printf("s10 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a4 - (char *)&v));
    printf(" %d", (int)((char *)&v.a5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.b0 = 3341u;
    v.m1 = 628.5;
    v.a2[0] = 47;
    v.b3 = 4242993;
    v.a4[1] = 80;
    v.a5[4] = 11;
    v.b6 = 4514069;
    v.m7 = 76;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b6);
    printf("\n");
  }
  {
    struct s11 v;
    memset(&v, 0, sizeof v);
    printf("s11 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a2 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf("\n");
    v.a0[2] = 41;
    v.m1 = 628.5;
    v.a2[2] = 47;
    v.m3 = 0;
    v.m4 = 65;
    dump(&v, sizeof v);
    printf("\n");
  }
  {
    union s12 v;
    memset(&v, 0, sizeof v);
    printf("s12 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 39;
    v.m2 = 50;
    v.a3[4] = 65;
    v.m4 = 80.5;
    v.m5 = 11;
    v.m6 = 22;
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    struct s13 v;
    memset(&v, 0, sizeof v);
    printf("s13 %d", (int)sizeof v);
    printf("\n");
    v.b0 = 1;
    v.b1 = 25324;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    struct s14 v;
    memset(&v, 0, sizeof v);
    printf("s14 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    v.m2 = 47;
    v.a3[3] = 50;
    v.m4 = 65;
    v.b5 = 3741099u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    union s15 v;
    memset(&v, 0, sizeof v);
    printf("s15 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    printf("\n");
  }
  {
    union s16 v;
    memset(&v, 0, sizeof v);
    printf("s16 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m2 = 47;
    v.b3 = 15921;
    v.b4 = 5995808;
    v.a5[3] = 11;
    v.m6 = 22;
    v.m7 = 29;
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s17 v;
    memset(&v, 0, sizeof v);
    printf("s17 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.b1 = 236u;
    v.b2 = 4574247;
    v.m3 = 0;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf("\n");
  }
  {
    struct s18 v;
    memset(&v, 0, sizeof v);
    printf("s18 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.b0 = 3341u;
    v.a1[4] = 28;
    v.b2 = 174;
    v.m3 = 65;
    v.b4 = 171;
    v.b5 = 8642u;
    v.m6 = 29;
    v.m7 = 76;
    v.b8 = 6;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b8);
    printf("\n");
  }
  {
    union s19 v;
    memset(&v, 0, sizeof v);
    printf("s19 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.b0 = 1u;
    v.b1 = 25324u;
    v.m2 = 247.5;
    v.a3[4] = 50;
    v.m4 = 265.5;
    v.m5 = 80;
    v.m6 = 11;
    v.m7 = 22;
    v.b8 = 20;
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b8);
    printf("\n");
  }
  {
    struct s20 v;
    memset(&v, 0, sizeof v);
    printf("s20 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.m1 = 28;
    v.m2 = 47;
    v.b3 = 1u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b3);
    printf("\n");
  }
  {
    union s21 v;
    memset(&v, 0, sizeof v);
    printf("s21 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.b0 = 269u;
    v.m1 = 28;
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s22 v;
    memset(&v, 0, sizeof v);
    printf("s22 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 3;
    v.b2 = 46;
    v.b3 = 49u;
    v.m4 = 80;
    v.b5 = 8642;
    v.b6 = 541384981u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b6);
    printf("\n");
  }
  {
    struct s23 v;
    memset(&v, 0, sizeof v);
    printf("s23 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.b0 = 13;
    v.m1 = 28;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s24 v;
    memset(&v, 0, sizeof v);
    printf("s24 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 3111;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    struct s25 v;
    memset(&v, 0, sizeof v);
    printf("s25 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.m1 = 28;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s26 v;
    memset(&v, 0, sizeof v);
    printf("s26 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf("\n");
    v.b0 = 3341;
    v.a1[4] = 28;
    v.b2 = 14;
    v.a3[0] = 65;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf("\n");
  }
  {
    union s27 v;
    memset(&v, 0, sizeof v);
    printf("s27 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.m1 = 628.5;
    v.m2 = 47;
    v.b3 = 48689;
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b3);
    printf("\n");
  }
  {
    struct s28 v;
    memset(&v, 0, sizeof v);
    printf("s28 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf("\n");
    v.m0 = 341.5;
    dump(&v, sizeof v);
    printf("\n");
  }
  {
    union s29 v;
    memset(&v, 0, sizeof v);
    printf("s29 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf(" %d", (int)((char *)&v.m8 - (char *)&v));
    printf("\n");
    v.a0[0] = 41;
    v.m1 = 28;
    v.m2 = 247.5;
    v.m3 = 50;
    v.m4 = 65;
    v.m5 = 80;
    v.b6 = 188752322u;
    v.m7 = 29;
    v.m8 = 76;
    printf(" %ld", (long)v.b6);
    printf("\n");
  }
  return 0;
}
