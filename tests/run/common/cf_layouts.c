/* Structure and union layouts as each target's C compiler makes them:
   members of every scalar type, arrays, nested structures and bit fields
   of int, signed and unsigned of widths 1 to 32 (and unnamed ones of
   width 0), their sizes and offsets, and the bytes that assigned values
   occupy (a bit field's place in its unit).  Generated from a fixed
   seed; the program is its own. */
#include <stdio.h>
#include <string.h>

/* In a union the members share offset 0, so b4 and b5 overlap from the same bit, and the unnamed
   zero-width field between them has no earlier field to separate them from. */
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
/* With 8-byte pointers n1 has to start at offset 8, which puts a2 at 24 and m3 at 40 and rounds
   the size up to 48. With 4-byte pointers the same members give 4, 12, 28 and 32. */
struct s4 {
  int b0 : 15;
  struct s1 n1;
  int a2[4];
  float m3;
};
/* An ordinary member ends the run of bit fields before it, so b0, b2 and b4 cannot be packed
   together. Only b6 and b7 are neighbours, and their 9 + 17 = 26 bits fit in one 32-bit unit. */
struct s5 {
  unsigned b0 : 3;
  unsigned short m1;
  unsigned int b2 : 5;
  float m3;
  int b4 : 1;
  char a5[3];
  unsigned int b6 : 9;
  int b7 : 17;
};
struct s6 {
  unsigned int b0 : 7;
  union s3 n1;
  signed int b2 : 1;
  int a3[1];
  signed int b4 : 24;
  float m5;
};
/* Where a field may not cross a 4-byte unit, b1 and b2 take 10 bits and b3, needing 31, opens a
   new unit. The one bit left there is too small for b4, b5 fills a unit alone and b6 starts
   another, so the size is 4 + 5 * 4 = 24. */
struct s7 {
  unsigned m0;
  signed int b1 : 9;
  unsigned int b2 : 1;
  signed int b3 : 31;
  unsigned int b4 : 3;
  unsigned int b5 : 32;
  unsigned int b6 : 9;
};
struct s8 {
  double m0;
  signed int b1 : 8;
  long m2;
};
struct s9 {
  unsigned b0 : 2;
  char m1;
  int a2[2];
};
struct s10 {
  signed int b0 : 15;
};
struct s11 {
  double m0;
  char m1;
  int a2[5];
  unsigned int b3 : 8;
  unsigned int b4 : 17;
  unsigned b5 : 1;
};
struct s12 {
  int b0 : 3;
  int b1 : 2;
};
union s13 {
  unsigned int b0 : 3;
};
/* With 8-byte pointers a3 ends at byte 18, leaving 16 bits of that 4-byte unit. The 24 bits of b4
   do not fit there, so the field moves on to byte 20. */
struct s14 {
  char * m0;
  int b1 : 1;
  float m2;
  short a3[1];
  signed int b4 : 24;
};
/* a1 needs no alignment and runs from byte 2 to byte 6. One byte is then left before the next
   4-byte boundary, too little for b2, which therefore starts at byte 8 where fields may not cross
   a unit. */
struct s15 {
  short m0;
  char a1[5];
  int b2 : 24;
  int m3;
  unsigned char m4;
  int m5;
  char a6[3];
  double m7;
};
union s16 {
  unsigned b0 : 3;
  long m1;
  unsigned short m2;
  signed int b3 : 9;
  char m4;
  float m5;
  signed int b6 : 24;
  signed int b7 : 24;
  unsigned m8;
};
struct s17 {
  signed int b0 : 3;
  int b1 : 16;
};
struct s18 {
  unsigned char m0;
  unsigned char m1;
  unsigned short m2;
  char a3[4];
  unsigned m4;
  unsigned int b5 : 24;
};
union s19 {
  short m0;
  char m1;
};
union s20 {
  short m0;
  union s19 n1;
  unsigned m2;
  unsigned b3 : 15;
  int b4 : 31;
  char a5[4];
  unsigned short m6;
  unsigned short m7;
};
struct s21 {
  signed int b0 : 3;
  unsigned b1 : 8;
  signed int b2 : 24;
  char * m3;
};
/* Nested structures keep their own alignment and tail padding, so b4 starts after the whole of n3
   and does not use the padding at its end. The layout of this type therefore changes whenever s4,
   s10 or s3 does. */
struct s22 {
  unsigned b0 : 15;
  int a1[5];
  unsigned b2 : 9;
  struct s4 n3;
  int b4 : 9;
  struct s10 n5;
  double m6;
  union s3 n7;
  char m8;
};
/* This layout shows whether a target lets bit fields share an int unit with ordinary members. If
   it does, b0 is in byte 0, n1 is byte 1 and the 16 bits of b2 fill bytes 2 and 3. */
struct s23 {
  unsigned int b0 : 1;
  struct s2 n1;
  unsigned b2 : 16;
  float m3;
  short a4[5];
};
struct s24 {
  int m0;
  unsigned short m1;
  short m2;
  unsigned int b3 : 8;
  unsigned b4 : 17;
  signed int b5 : 3;
  short m6;
  unsigned m7;
  unsigned int b8 : 2;
};
union s25 {
  unsigned b0 : 9;
  unsigned short m1;
};
/* The zero-width field forces b5 into a new unit. Without it the 15 bits of b3 and the 16 of b5
   would make 31 and could share one 32-bit unit, which would also move a6. */
struct s26 {
  long m0;
  signed int b1 : 3;
  signed int b2 : 24;
  unsigned int b3 : 15;
  unsigned int : 0;
  signed int b5 : 16;
  char a6[1];
};
struct s27 {
  unsigned char m0;
  int b1 : 5;
  short m2;
  unsigned int b3 : 2;
};
/* b2 and b3 fill a 32-bit unit exactly, 31 + 1, so m4 has to begin in the next byte and the
   alignment of int then pads the end of the structure. */
struct s28 {
  unsigned int b0 : 15;
  unsigned char m1;
  unsigned b2 : 31;
  signed int b3 : 1;
  unsigned char m4;
};
struct s29 {
  struct s7 n0;
  int b1 : 32;
};

/* Prints n bytes from the lowest address up, so the target's byte order shows in the output.
   Reading through unsigned char keeps a byte such as 0xff from being sign-extended to more than
   two digits. The newline here ends the line before the caller prints any bit fields. */
static void dump(const void *p, unsigned n)
{
  const unsigned char *b = (const unsigned char *)p;
  unsigned k;
  for (k = 0; k < n; k++)
    printf("%02x", b[k]);
  printf("\n");
}

/* Each block prints a type's size and the offsets of its ordinary members, assigns values, then
   shows the result. Structures go through dump and have their bit fields read back; unions only
   have their bit fields read back. Bit fields get no offset because C does not allow their address
   to be taken. The assigned values fit their fields, signed ones included, so a changed number in
   a structure comes from layout or access and not from truncation. */
int main(void)
{
  {
    union s0 v;
    /* Clearing the whole object first gives padding and unused bits a known value. Without this
       the dumps of the structures below would print indeterminate bytes. */
    memset(&v, 0, sizeof v);
    printf("s0 %d", (int)sizeof v);
    /* The distance in char units is the byte offset. The cast to int makes the argument match %d
       whatever width the target gives to pointer differences. */
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    v.m2 = 47;
    v.b4 = 49u;
    v.b5 = 0u;
    /* The later store to b5 cleared a bit that b4 also uses. If fields start at the low bit, 49
       (binary 110001) has become 48 by now; if they start at the high bit it is still 49. */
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
    /* Null pointers keep the dump repeatable, since a real address could differ from run to run. */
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
    /* b0 shows the low or high bits of what m2 left behind. With low bits first, 47 ends in binary
       11, and a signed two-bit field reads that as -1, not the 1 stored earlier. */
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
    /* Of an array only the last element is set, here and in the blocks below, so the dump shows
       where the array ends. */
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
    printf(" %d", (int)((char *)&v.a5 - (char *)&v));
    printf("\n");
    v.b0 = 5u;
    v.m1 = 28;
    v.b2 = 7u;
    v.m3 = 150.5;
    v.b4 = 0;
    v.a5[2] = 80;
    v.b6 = 427u;
    /* With low bits first on a little-endian target the unit holds 427 + 8642 * 512 = 0x4385ab,
       which the dump shows as ab854300. */
    v.b7 = 8642;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b6);
    printf(" %ld", (long)v.b7);
    printf("\n");
  }
  {
    struct s6 v;
    memset(&v, 0, sizeof v);
    printf("s6 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf("\n");
    v.b0 = 13u;
    /* A signed field of one bit can hold just 0 and -1 in two's complement, so 1 would not fit
       here. */
    v.b2 = 0;
    v.a3[0] = 50;
    v.b4 = 4242993;
    v.m5 = 80.5;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s7 v;
    memset(&v, 0, sizeof v);
    printf("s7 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 236;
    v.b2 = 1u;
    v.b3 = 169247150;
    v.b4 = 1u;
    v.b5 = 4066082080u;
    v.b6 = 427u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b4);
    /* The value needs all 32 bits. It prints as 4066082080 where long has 64 bits, but as
       -228885216 where long has 32 and the conversion wraps. */
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b6);
    printf("\n");
  }
  {
    struct s8 v;
    memset(&v, 0, sizeof v);
    printf("s8 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.m0 = 341.5;
    v.b1 = 108;
    v.m2 = 47;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    struct s9 v;
    memset(&v, 0, sizeof v);
    printf("s9 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a2 - (char *)&v));
    printf("\n");
    v.b0 = 1u;
    v.m1 = 28;
    v.a2[1] = 47;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s10 v;
    memset(&v, 0, sizeof v);
    printf("s10 %d", (int)sizeof v);
    printf("\n");
    v.b0 = 3341;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s11 v;
    memset(&v, 0, sizeof v);
    printf("s11 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.a2 - (char *)&v));
    printf("\n");
    v.m0 = 341.5;
    v.m1 = 28;
    v.a2[4] = 47;
    v.b3 = 174u;
    /* The three fields take 8 + 17 + 1 = 26 bits of one unit. With low bits first, 174 (0xae) and
       48689 (0xbe31) combine to 0x00be31ae, or ae31be00 in a little-endian dump. */
    v.b4 = 48689u;
    v.b5 = 0u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    struct s12 v;
    memset(&v, 0, sizeof v);
    printf("s12 %d", (int)sizeof v);
    printf("\n");
    v.b0 = 1;
    v.b1 = 0;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    union s13 v;
    memset(&v, 0, sizeof v);
    printf("s13 %d", (int)sizeof v);
    printf("\n");
    v.b0 = 5u;
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s14 v;
    memset(&v, 0, sizeof v);
    printf("s14 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a3 - (char *)&v));
    printf("\n");
    v.m0 = 0;
    v.b1 = 0;
    v.m2 = 247.5;
    v.a3[0] = 50;
    v.b4 = 4242993;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s15 v;
    memset(&v, 0, sizeof v);
    printf("s15 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.a1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.a6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.a1[4] = 28;
    v.b2 = 4574247;
    v.m3 = 50;
    v.m4 = 65;
    v.m5 = 80;
    v.a6[2] = 11;
    v.m7 = 322.5;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b2);
    printf("\n");
  }
  {
    union s16 v;
    memset(&v, 0, sizeof v);
    printf("s16 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf(" %d", (int)((char *)&v.m5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m8 - (char *)&v));
    printf("\n");
    v.b0 = 5u;
    v.m1 = 28;
    v.m2 = 47;
    v.b3 = 174;
    v.m4 = 65;
    v.m5 = 80.5;
    v.b6 = 3741099;
    v.b7 = 4202946;
    /* The last store decides what the fields read. With low bits first, 29 is binary 11101, so b3,
       b6 and b7 all give 29, while b0 sees only 101 and gives 5. */
    v.m8 = 29;
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b6);
    printf(" %ld", (long)v.b7);
    printf("\n");
  }
  {
    struct s17 v;
    memset(&v, 0, sizeof v);
    printf("s17 %d", (int)sizeof v);
    printf("\n");
    v.b0 = 1;
    /* b1 starts three bits into the unit and so straddles byte boundaries: 1 + 25324 * 8 =
       0x31761, dumped as 61170300 on a little-endian target with low bits first. */
    v.b1 = 25324;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  {
    struct s18 v;
    memset(&v, 0, sizeof v);
    printf("s18 %d", (int)sizeof v);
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
    v.b5 = 5995808u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    union s19 v;
    memset(&v, 0, sizeof v);
    printf("s19 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    /* There is no bit field to read back, so this block's second line stays empty. */
    printf("\n");
  }
  {
    union s20 v;
    memset(&v, 0, sizeof v);
    printf("s20 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.a5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m2 = 47;
    v.b3 = 430u;
    v.b4 = 893435441;
    v.a5[3] = 80;
    v.m6 = 11;
    v.m7 = 22;
    printf(" %ld", (long)v.b3);
    /* On a little-endian target with low bits first, b4 left bytes 31 be 40 35, a5[3] made the
       last one 50, and m7 made the first two 16 00. The 31-bit field then holds 0x50400016 with
       its sign bit set and prints -801112042, while b3 prints 22. */
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s21 v;
    memset(&v, 0, sizeof v);
    printf("s21 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf("\n");
    v.b0 = 1;
    v.b1 = 236u;
    /* After the 3 + 8 bits of b0 and b1 only 21 remain, so these 24 bits go to the next unit where
       fields may not cross one. */
    v.b2 = 4574247;
    v.m3 = 0;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf("\n");
  }
  {
    struct s22 v;
    memset(&v, 0, sizeof v);
    printf("s22 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.a1 - (char *)&v));
    printf(" %d", (int)((char *)&v.n3 - (char *)&v));
    printf(" %d", (int)((char *)&v.n5 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.n7 - (char *)&v));
    printf(" %d", (int)((char *)&v.m8 - (char *)&v));
    printf("\n");
    v.b0 = 3341u;
    v.a1[4] = 28;
    v.b2 = 39u;
    v.b4 = 49;
    v.m6 = 611.5;
    v.m8 = 29;
    /* n3, n5 and n7 are never assigned, so their bytes appear as the zeros from memset. */
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b4);
    printf("\n");
  }
  {
    struct s23 v;
    memset(&v, 0, sizeof v);
    printf("s23 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m3 - (char *)&v));
    printf(" %d", (int)((char *)&v.a4 - (char *)&v));
    printf("\n");
    v.b0 = 1u;
    v.b2 = 52263u;
    v.m3 = 150.5;
    v.a4[4] = 65;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf("\n");
  }
  {
    struct s24 v;
    memset(&v, 0, sizeof v);
    printf("s24 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf(" %d", (int)((char *)&v.m6 - (char *)&v));
    printf(" %d", (int)((char *)&v.m7 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.m1 = 28;
    v.m2 = 47;
    v.b3 = 174u;
    v.b4 = 48689u;
    v.b5 = 0;
    v.m6 = 11;
    v.m7 = 22;
    v.b8 = 1u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b4);
    printf(" %ld", (long)v.b5);
    printf(" %ld", (long)v.b8);
    printf("\n");
  }
  {
    union s25 v;
    memset(&v, 0, sizeof v);
    printf("s25 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf("\n");
    v.b0 = 269u;
    v.m1 = 28;
    printf(" %ld", (long)v.b0);
    printf("\n");
  }
  {
    struct s26 v;
    memset(&v, 0, sizeof v);
    printf("s26 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.a6 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 0;
    v.b2 = 4574247;
    v.b3 = 430u;
    v.b5 = 32032;
    v.a6[0] = 11;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b3);
    printf(" %ld", (long)v.b5);
    printf("\n");
  }
  {
    struct s27 v;
    memset(&v, 0, sizeof v);
    printf("s27 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m0 - (char *)&v));
    printf(" %d", (int)((char *)&v.m2 - (char *)&v));
    printf("\n");
    v.m0 = 41;
    v.b1 = 12;
    v.m2 = 47;
    v.b3 = 2u;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf(" %ld", (long)v.b3);
    printf("\n");
  }
  {
    struct s28 v;
    memset(&v, 0, sizeof v);
    printf("s28 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.m1 - (char *)&v));
    printf(" %d", (int)((char *)&v.m4 - (char *)&v));
    printf("\n");
    v.b0 = 3341u;
    v.m1 = 28;
    v.b2 = 4574247u;
    v.b3 = 0;
    v.m4 = 65;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b0);
    printf(" %ld", (long)v.b2);
    printf(" %ld", (long)v.b3);
    printf("\n");
  }
  {
    struct s29 v;
    memset(&v, 0, sizeof v);
    printf("s29 %d", (int)sizeof v);
    printf(" %d", (int)((char *)&v.n0 - (char *)&v));
    printf("\n");
    /* Only the field after the nested s7 is set, so its four bytes stand out behind a run of
       zeros. */
    v.b1 = 123628;
    dump(&v, sizeof v);
    printf(" %ld", (long)v.b1);
    printf("\n");
  }
  return 0;
}
