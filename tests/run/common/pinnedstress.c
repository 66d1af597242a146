/* Random expressions over the operators whose results x86 computes in a
   fixed register (division, remainder, multiplication, shifts, calls),
   in returned values and in operands of one another. */
int putchar(int c);
/* Digits come out lowest first, so they are stored and then printed backwards. The do loop runs
   once even for 0, and 12 bytes are enough for the ten digits of a 32-bit value. */
static void printu(unsigned u) { char buf[12]; int n = 0; do { buf[n++] = '0' + u % 10; u /= 10; } while (u); while (n > 0) putchar(buf[--n]); }
/* main fills one of these with x = 6 and y = 1, and the functions only read it, so its values hold
   for every pass. */
struct s { unsigned x, y; };
/* No function writes to these, so each result depends only on its arguments and the order of the
   calls does not matter. Indexing with a & 3 stays within the four elements. */
unsigned g1 = 77u, g2 = 5u, arr[4] = {3u, 9u, 1000u, 123456u};
/* Returns its argument unchanged; its purpose in an expression is to put a call among the
   operands, so that other values must survive it. */
unsigned id(unsigned v) { return v; }
/* The masks used throughout keep each operator defined. Operands cut to 0xfff multiply as int to
   at most 16769025, shift counts cut to 15 stay below the width, and divisors of the form (v & 7)
   + 1 or (v & 15) + 1 are never zero. */
unsigned f0(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* Unsigned arithmetic wraps: in the first pass this is 1 * (1 - 3), or 4294967294. */
  unsigned t = (id(id(p->y)) * (id(id(p->y)) - id(arr[a & 3])));
  return t - (id((unsigned)((int)(g1 & 0xfffu) * (int)(b & 0xfffu))) * ((unsigned)((int)(b & 0xfffu) * (int)(b & 0xfffu)) >> ((a << (id(a) & 15u)) & 15u)));
}
unsigned f1(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* In the first pass 0 - 1536 wraps to 4294965760, and the divisor 2 makes it 2147482880. */
  unsigned t = (((d % ((18u & 7u) + 1u)) - (p->x << (8u & 15u))) / (((p->y % ((p->y & 7u) + 1u)) & 7u) + 1u));
  return t + 9u;
}
unsigned f2(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* Setting the top bit makes the int negative, so the right shift is a signed one. Where it
     copies the sign bit, the first pass gives 0x80000000 >> 1 = 0xC0000000, and the result is
     3221225491. */
  unsigned t = (unsigned)((int)((unsigned)((int)(id(g1) & 0x7fffu) % (int)(((p->x / ((id(b) & 7u) + 1u)) & 15u) + 1u)) | 0x80000000u) >> (p->y & 15u));
  return t ^ 19u;
}
unsigned f3(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = d;
  /* First pass: 144 / 1 is shifted by 0, and 3 - 144 wraps to 4294967155. */
  return t - ((unsigned)((int)((id(c) * id(c)) & 0x7fffu) / (int)(((id(d) << (11u & 15u)) & 15u) + 1u)) >> ((unsigned)((int)(id(p->y) & 0xfffu) * (int)((unsigned)((int)(b | 0x80000000u) >> (g1 & 15u)) & 0xfffu)) & 15u));
}
unsigned f4(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* First pass: the product is 7 and the count 500 % 3 = 2, giving 28. The term added below is 0,
     as 1 / 16 truncates. */
  unsigned t = (id((unsigned)((int)(b & 0xfffu) * (int)(p->y & 0xfffu))) << (((a * g2) % (((unsigned)((int)(c & 0x7fffu) / (int)((id(g2) & 15u) + 1u)) & 7u) + 1u)) & 15u));
  return t + (unsigned)((int)((unsigned)((int)((g2 / ((3u & 7u) + 1u)) & 0x7fffu) / (int)((31u & 15u) + 1u)) & 0xfffu) * (int)(c & 0xfffu));
}
unsigned f5(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* A bare parameter as the result, with no operator around it; f9, f14 and f15 do the same with a
     global, a constant and another parameter. */
  return a;
}
unsigned f6(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* g1 (77) contains both bits of g2 (5), so the result is 5 whatever the shift and remainder
     yield. Changing either global could expose them. */
  return (id(g2) & (((unsigned)((int)(id(a) | 0x80000000u) >> (id(a) & 15u)) % (((unsigned)((int)(a | 0x80000000u) >> (6u & 15u)) & 7u) + 1u)) | g1));
}
unsigned f7(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = id(((arr[a & 3] % ((b & 7u) + 1u)) * (unsigned)((int)(id(b) & 0x7fffu) % (int)((p->y & 15u) + 1u))));
  return t - (unsigned)((int)((unsigned)((int)((c >> (a & 15u)) | 0x80000000u) >> ((id(b) << (g1 & 15u)) & 15u)) & 0x7fffu) % (int)(((unsigned)((int)((unsigned)((int)(g2 & 0xfffu) * (int)(40u & 0xfffu)) | 0x80000000u) >> ((id(g1) % ((id(a) & 7u) + 1u)) & 15u)) & 15u) + 1u));
}
unsigned f8(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* With p->y at 1, the result is 1 for a count of 0 and 0 for any other. The three passes give 1,
     1 and 0. */
  return (id(p->y) >> ((unsigned)((int)((arr[a & 3] & (id(d) >> (p->y & 15u))) & 0x7fffu) / (int)((p->y & 15u) + 1u)) & 15u));
}
unsigned f9(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  return g2;
}
unsigned f10(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* First pass: the left factor is 100, but 6 % 6 makes the right one 0, and so the result. */
  return (unsigned)((int)((unsigned)((int)(((p->x % ((p->y & 7u) + 1u)) | id(a)) & 0x7fffu) / (int)((((d >> (b & 15u)) & (unsigned)((int)(id(g1) | 0x80000000u) >> (g2 & 15u))) & 15u) + 1u)) & 0xfffu) * (int)(((p->x % (((id(d) * id(b)) & 7u) + 1u)) / (((c / (((unsigned)((int)(id(arr[a & 3]) & 0xfffu) * (int)(id(p->y) & 0xfffu)) & 7u) + 1u)) & 7u) + 1u)) & 0xfffu));
}
unsigned f11(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* First pass: 18 / 2 = 9, 9 | 18 = 27, and 3 ^ 27 = 24. */
  return (arr[a & 3] ^ ((unsigned)((int)((unsigned)((int)(p->x & 0xfffu) * (int)(id(d) & 0xfffu)) & 0x7fffu) / (int)(((unsigned)((int)(id(arr[a & 3]) & 0x7fffu) / (int)((p->y & 15u) + 1u)) & 15u) + 1u)) | (unsigned)((int)(p->x & 0xfffu) * (int)(id(arr[a & 3]) & 0xfffu))));
}
unsigned f12(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* The product with the shifted negative value wraps: in the first pass 3 * 0xE0000000 leaves
     0xA0000000. */
  return (arr[a & 3] * (unsigned)((int)(((p->y >> (b & 15u)) * 17u) | 0x80000000u) >> (2u & 15u)));
}
unsigned f13(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = g1;
  /* A divisor of 1 makes a remainder 0, so the first pass returns g1 unchanged, 77. */
  return t ^ (unsigned)((int)((id(arr[a & 3]) % (((unsigned)((int)(p->x | 0x80000000u) >> (id(c) & 15u)) & 7u) + 1u)) & 0x7fffu) % (int)((((unsigned)((int)(arr[a & 3] & 0x7fffu) % (int)((9u & 15u) + 1u)) & (23u ^ id(g2))) & 15u) + 1u));
}
unsigned f14(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  return 13u;
}
unsigned f15(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  return b;
}
unsigned f16(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = id(p->x);
  /* First pass: (0 ^ 5) / 1 is added to 6, giving 11. */
  return t + (unsigned)((int)(((g2 / ((id(g2) & 7u) + 1u)) ^ g2) & 0x7fffu) / (int)(((unsigned)((int)((a * 40u) & 0x7fffu) % (int)((id(d) & 15u) + 1u)) & 15u) + 1u));
}
unsigned f17(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = b;
  return t + id(p->y);
}
unsigned f18(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = p->x;
  /* First pass: 12 / 6 / 1 = 2, then 2 % 1 = 0, which leaves 6. */
  return t + (unsigned)((int)(((id(c) / ((g2 & 7u) + 1u)) / (((unsigned)((int)(id(c) | 0x80000000u) >> (a & 15u)) & 7u) + 1u)) & 0x7fffu) % (int)((((id(p->x) ^ d) % (((id(g1) >> (b & 15u)) & 7u) + 1u)) & 15u) + 1u));
}
unsigned f19(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* The shift count is itself made by two nested signed shifts. In the first pass its low four
     bits are 0, so 0x80000003 comes back unshifted. */
  return (unsigned)((int)(arr[a & 3] | 0x80000000u) >> ((unsigned)((int)((unsigned)((int)((unsigned)((int)(g2 & 0x7fffu) / (int)((b & 15u) + 1u)) | 0x80000000u) >> (a & 15u)) | 0x80000000u) >> (((unsigned)((int)(37u & 0x7fffu) % (int)((b & 15u) + 1u)) + (8u * 37u)) & 15u)) & 15u));
}
unsigned f20(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = p->y;
  return t ^ (unsigned)((int)((g2 / (((unsigned)((int)(arr[a & 3] & 0xfffu) * (int)(b & 0xfffu)) & 7u) + 1u)) & 0x7fffu) % (int)(((a ^ (unsigned)((int)(c & 0x7fffu) / (int)((id(arr[a & 3]) & 15u) + 1u))) & 15u) + 1u));
}
unsigned f21(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* g1 << 13 has its low 13 bits clear and a further left shift keeps them so; the 0xfff mask then
     leaves 0, and the whole product is 0 in every pass. */
  return ((unsigned)((int)(((g1 << (g1 & 15u)) << ((a + 38u) & 15u)) & 0xfffu) * (int)((unsigned)((int)((unsigned)((int)(g2 | 0x80000000u) >> (4u & 15u)) | 0x80000000u) >> ((id(b) | 15u) & 15u)) & 0xfffu)) * ((unsigned)((int)(p->y & 0x7fffu) % (int)((id(d) & 15u) + 1u)) << ((b % (((c / ((p->y & 7u) + 1u)) & 7u) + 1u)) & 15u)));
}
unsigned f22(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* The count comes from c: 12, 3 and 0 in the three passes give 0, 4 and 34, to which g1 is
     added. */
  unsigned t = id(id((34u >> (id(c) & 15u))));
  return t + g1;
}
unsigned f23(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = d;
  return t + ((unsigned)((int)((id(p->y) & d) & 0x7fffu) / (int)(((b ^ id(p->y)) & 15u) + 1u)) % (((unsigned)((int)((c & g2) & 0x7fffu) % (int)(((id(c) ^ g2) & 15u) + 1u)) & 7u) + 1u));
}
unsigned f24(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* 37 >> 13 is 0, so the divisor is 1 and t is 0 in every pass. */
  unsigned t = ((unsigned)((int)((id(p->y) * a) | 0x80000000u) >> (b & 15u)) % ((((c & g2) * (37u >> (g1 & 15u))) & 7u) + 1u));
  return t ^ ((unsigned)((int)((id(d) + g2) & 0x7fffu) % (int)(((unsigned)((int)(d | 0x80000000u) >> (24u & 15u)) & 15u) + 1u)) << ((unsigned)((int)(c & 0xfffu) * (int)(19u & 0xfffu)) & 15u));
}
unsigned f25(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* The outer division is unsigned, so the sign-filled value counts as a large positive one:
     0xF0000000 / 8 = 0x1E000000 in the first pass. */
  return (id(((unsigned)((int)(arr[a & 3] | 0x80000000u) >> (arr[a & 3] & 15u)) / ((b & 7u) + 1u))) / (((unsigned)((int)(((b * 3u) >> ((a | id(b)) & 15u)) | 0x80000000u) >> ((a | (unsigned)((int)(id(c) | 0x80000000u) >> (c & 15u))) & 15u)) & 7u) + 1u));
}
unsigned f26(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* 4 * 16 = 64 has its low three bits clear, so the last divisor is 1 and its remainder 0. That
     makes the outer shift count 0 in every pass. */
  return (unsigned)((int)((((c + 12u) / (((a / ((d & 7u) + 1u)) & 7u) + 1u)) << (d & 15u)) | 0x80000000u) >> (((unsigned)((int)((g1 << (36u & 15u)) & 0x7fffu) % (int)(((p->x << (id(g2) & 15u)) & 15u) + 1u)) * ((unsigned)((int)(d & 0x7fffu) % (int)((id(p->x) & 15u) + 1u)) % (((unsigned)((int)(4u & 0xfffu) * (int)(16u & 0xfffu)) & 7u) + 1u))) & 15u));
}
unsigned f27(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* The passes give 0, 5 and 0: only the second has a shift count of 0, from arr[3], which keeps
     the low bits of g2. */
  return ((unsigned)((int)(id((unsigned)((int)(g2 | 0x80000000u) >> (arr[a & 3] & 15u))) & 0x7fffu) % (int)(((unsigned)((int)(c & 0xfffu) * (int)(id(c) & 0xfffu)) & 15u) + 1u)) >> ((id((id(p->y) % ((arr[a & 3] & 7u) + 1u))) % ((((unsigned)((int)(p->y & 0xfffu) * (int)(g1 & 0xfffu)) * (unsigned)((int)(g1 | 0x80000000u) >> (id(b) & 15u))) & 7u) + 1u)) & 15u));
}
unsigned f28(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  unsigned t = (((1u % ((id(p->y) & 7u) + 1u)) ^ id(a)) % ((35u & 7u) + 1u));
  /* First pass: 384 * 320 = 122880, shifted right by 7 is 960, and t adds 1. */
  return t + ((unsigned)((int)((p->x << (22u & 15u)) & 0xfffu) * (int)((g2 << (p->x & 15u)) & 0xfffu)) >> (b & 15u));
}
unsigned f29(unsigned a, unsigned b, unsigned c, unsigned d, struct s *p) {
  /* p->y is 1, so t is 1 only when the divisor is 1. The term added below is 0 in every pass,
     which makes the results 0, 1 and 1. */
  unsigned t = (unsigned)((int)(p->y & 0x7fffu) / (int)(((b % (((p->x % ((id(c) & 7u) + 1u)) & 7u) + 1u)) & 15u) + 1u));
  return t + (unsigned)((int)((unsigned)((int)((unsigned)((int)(26u | 0x80000000u) >> (21u & 15u)) | 0x80000000u) >> ((unsigned)((int)(39u & 0x7fffu) % (int)((g1 & 15u) + 1u)) & 15u)) & 0x7fffu) / (int)((((p->x * g2) >> ((11u % ((arr[a & 3] & 7u) + 1u)) & 15u)) & 15u) + 1u));
}
int main(void) {
  struct s q; unsigned vals[5] = {100u, 7u, 12u, 3u, 0xfffffff0u}; int i, j;
  q.x = 6u; q.y = 1u;
  for (i = 0; i < 3; i++) {
    /* Each pass takes four neighbouring values. The index of b reaches only 3 and needs no wrap,
       while d wraps to vals[0] in the last pass; the large value arrives as d in the second pass
       and c in the third. */
    unsigned a = vals[i], b = vals[i + 1], c = vals[(i + 2) % 5], d = vals[(i + 3) % 5];
    /* The number of the function precedes its result, so a differing line of output names the
       function to look at. */
    printu(0); putchar(' '); printu(f0(a, b, c, d, &q)); putchar('\n');
    printu(1); putchar(' '); printu(f1(a, b, c, d, &q)); putchar('\n');
    printu(2); putchar(' '); printu(f2(a, b, c, d, &q)); putchar('\n');
    printu(3); putchar(' '); printu(f3(a, b, c, d, &q)); putchar('\n');
    printu(4); putchar(' '); printu(f4(a, b, c, d, &q)); putchar('\n');
    printu(5); putchar(' '); printu(f5(a, b, c, d, &q)); putchar('\n');
    printu(6); putchar(' '); printu(f6(a, b, c, d, &q)); putchar('\n');
    printu(7); putchar(' '); printu(f7(a, b, c, d, &q)); putchar('\n');
    printu(8); putchar(' '); printu(f8(a, b, c, d, &q)); putchar('\n');
    printu(9); putchar(' '); printu(f9(a, b, c, d, &q)); putchar('\n');
    printu(10); putchar(' '); printu(f10(a, b, c, d, &q)); putchar('\n');
    printu(11); putchar(' '); printu(f11(a, b, c, d, &q)); putchar('\n');
    printu(12); putchar(' '); printu(f12(a, b, c, d, &q)); putchar('\n');
    printu(13); putchar(' '); printu(f13(a, b, c, d, &q)); putchar('\n');
    printu(14); putchar(' '); printu(f14(a, b, c, d, &q)); putchar('\n');
    printu(15); putchar(' '); printu(f15(a, b, c, d, &q)); putchar('\n');
    printu(16); putchar(' '); printu(f16(a, b, c, d, &q)); putchar('\n');
    printu(17); putchar(' '); printu(f17(a, b, c, d, &q)); putchar('\n');
    printu(18); putchar(' '); printu(f18(a, b, c, d, &q)); putchar('\n');
    printu(19); putchar(' '); printu(f19(a, b, c, d, &q)); putchar('\n');
    printu(20); putchar(' '); printu(f20(a, b, c, d, &q)); putchar('\n');
    printu(21); putchar(' '); printu(f21(a, b, c, d, &q)); putchar('\n');
    printu(22); putchar(' '); printu(f22(a, b, c, d, &q)); putchar('\n');
    printu(23); putchar(' '); printu(f23(a, b, c, d, &q)); putchar('\n');
    printu(24); putchar(' '); printu(f24(a, b, c, d, &q)); putchar('\n');
    printu(25); putchar(' '); printu(f25(a, b, c, d, &q)); putchar('\n');
    printu(26); putchar(' '); printu(f26(a, b, c, d, &q)); putchar('\n');
    printu(27); putchar(' '); printu(f27(a, b, c, d, &q)); putchar('\n');
    printu(28); putchar(' '); printu(f28(a, b, c, d, &q)); putchar('\n');
    printu(29); putchar(' '); printu(f29(a, b, c, d, &q)); putchar('\n');
  }
  return 0;
}
