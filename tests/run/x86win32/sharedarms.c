/* Random expressions in which a value built before a nested &&, || or ?:
   is used again inside one of its arms (directly, through a call, or as
   an index), in returned values, conditions and assignments. */
int putchar(int c);
/* Digits come out lowest first and are printed backwards; the do loop makes 0 print one digit, and
   12 bytes hold the ten digits of a 32-bit value. */
static void printu(unsigned u) { char buf[12]; int n = 0; do { buf[n++] = '0' + u % 10; u /= 10; } while (u); while (n > 0) putchar(buf[--n]); }
struct pair { unsigned x, y; } s;
/* Together with s these are the inputs main sets before each call. Indexes into t are masked with
   & 3 to stay within its four elements. */
unsigned g0, g1, t[4];
/* Puts a call into an arm without changing the value. */
unsigned id(unsigned v) { return v; }
/* Targets of the stores made inside expressions, such as wg0 in f0 and w7 in f7. They reveal
   whether an arm ran even when the result does not. */
unsigned w0[4], wg0, w1[4], wg1, w2[4], wg2, w3[4], wg3, w4[4], wg4, w5[4], wg5, w6[4], wg6, w7[4], wg7;
/* Folds every target into a hash that depends on position, and clears each one so that the next
   line shows only its own function's stores. A lone 1 in w7[0] gives 1, 7, 49, then 343. */
static unsigned wsum(void) { unsigned h = 0; int i; h = h * 31 + wg0; wg0 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w0[i]; w0[i] = 0; } h = h * 31 + wg1; wg1 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w1[i]; w1[i] = 0; } h = h * 31 + wg2; wg2 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w2[i]; w2[i] = 0; } h = h * 31 + wg3; wg3 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w3[i]; w3[i] = 0; } h = h * 31 + wg4; wg4 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w4[i]; w4[i] = 0; } h = h * 31 + wg5; wg5 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w5[i]; w5[i] = 0; } h = h * 31 + wg6; wg6 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w6[i]; w6[i] = 0; } h = h * 31 + wg7; wg7 = 0; for (i = 0; i < 4; i++) { h = h * 7 + w7[i]; w7[i] = 0; } return h; }
/* The argument r is computed before the body runs, so the function's stores are complete when wsum
   reads and clears them. */
static void dump(unsigned r) { printu(r); putchar(' '); printu(wsum()); putchar('\n'); }
unsigned f0(unsigned a, unsigned b, unsigned c) {
  /* wg0 is written only when a | needs its right side with s.x zero and a above 3. For a = 5, b =
     0 it gets 5 and the result is 1. */
  return ((a | (!s.x && (a > 3 ? (wg0 = a) : (a + b) != 3)))) && a != 2;
}
unsigned f1(unsigned a, unsigned b, unsigned c) {
  /* The right side of & is 0 or 1, so only the low bit of g0 ^ b counts. With a = 2, b = 0, c = 5:
     g0 is 7, t[2] is 5, and 7 & 1 gives 1. */
  return (((g0 ^ b) & (t[a & 3] > 3 && !(t[c & 3] != 0 && ((g0 ^ b) == 3))))) && !b;
}
unsigned f2(unsigned a, unsigned b, unsigned c) {
  /* The condition changes none of its own operands, so n ends as 0 or 3, as in the other counting
     loops here; the bound of 3 stops a condition that stays true. */
  unsigned n = 0;
  while (n < 3 && ((((g0 ^ b) == (s.x != 2 || (!t[c & 3] && (g0 ^ b))))) && !b)) n++;
  return n;
}
unsigned f3(unsigned a, unsigned b, unsigned c) {
  /* Both 7 and 9 are nonzero, so the result is 1 whatever the index selects. */
  if ((t[((g0 ^ b) < (s.x ? !id(g1 + a) : t[(g0 ^ b) & 3])) & 3]) ? 7 : 9) return 1;
  return 2;
}
unsigned f4(unsigned a, unsigned b, unsigned c) {
  return t[(s.x ^ ((a + b) != 3 || s.x + 3)) & 3];
}
unsigned f5(unsigned a, unsigned b, unsigned c) {
  /* With main's inputs n is 0 only for a = 2 and s.y = 0, where 1 - 1 is 0. With s.y = 3 the
     difference is 5 - (2 + b), which is never 0 here, even when it wraps. */
  unsigned n = 0;
  while (n < 3 && ((((s.y != 0 ? t[a & 3] : 1) - (s.y ? (a + b) : (g0 || !(s.y > 0 && id(t[a & 3])))))) || a != 2)) n++;
  return n;
}
unsigned f6(unsigned a, unsigned b, unsigned c) {
  if ((t[(a & (b != 2 || id(a))) & 3]) && id(c) > 2) return 1;
  return 2;
}
unsigned f7(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  /* The store into w7 comes before the test of a, so it happens even when v becomes 0. */
  v = ((w7[t[a & 3] & 3] = (s.y || (b > 2 || (!t[b & 3] && t[t[a & 3] & 3]))))) && a > 2;
  return v * 3 + t[a & 3];
}
unsigned f8(unsigned a, unsigned b, unsigned c) {
  /* A zero s.y returns 1 at once. For a = 5, b = 1, c = 5, g0 is 0 and 1 ^ (0 ^ 1) is 0, so the
     result is 2. */
  if (!s.y || (((g1 ^ (g0 ^ (!a ? !(!s.y && ((g0 ^ b) != 3 || (t[c & 3] > 0 && t[g0 & 3]))) : id(c) > 3)))) && t[b & 3] != 2)) return 1;
  return 2;
}
unsigned f9(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  /* v is 1 when both sides of the subtraction are equal. For a = 1, b = 5, c = 5: g0 is 4, w0[1]
     gets 4 ^ 5 = 1, 1 - 1 is 0, and the function returns 3 + 1 = 4. */
  v = !(((t[a & 3] ? (g0 ^ b) : 1) - (a != 1 || (a != 0 && (g0 > 1 ? (w0[a & 3] = (g0 ^ b)) : c != 3)))));
  return v * 3 + (g0 ^ b);
}
unsigned f10(unsigned a, unsigned b, unsigned c) {
  /* Unsigned wrap is expected: with s.x = 0 and 1 subtracted, the mask turns the index into 3. */
  return (t[(s.x - (t[a & 3] != 1 || (b > 0 && (wg0 = s.x)))) & 3]) ? 7 : 9;
}
unsigned f11(unsigned a, unsigned b, unsigned c) {
  unsigned n = 0;
  while (n < 3 && (((w7[t[a & 3] & 3] = (!s.y ? t[t[a & 3] & 3] : id(g1 + a)))) || (a + b) > 0)) n++;
  return n;
}
unsigned f12(unsigned a, unsigned b, unsigned c) {
  /* The store is unconditional; a = b = 0 puts 2 in w7[0] and is the only input from main that
     returns 1. */
  return ((w7[t[b & 3] & 3] = (b != 3 ? (!b ? t[b & 3] + 2 : b > 3) : t[c & 3] != 3))) && !(a + b);
}
unsigned f13(unsigned a, unsigned b, unsigned c) {
  /* Subtraction binds tighter than !=, so b is compared with the whole of 2 - (...). */
  if ((b != 2 - ((g0 ^ b) - (b != 1 || (a != 1 && (g0 ^ b)))))) return 1;
  return 2;
}
unsigned f14(unsigned a, unsigned b, unsigned c) {
  /* < binds tighter than !=, and 1 < (0 or 1) is 0, so the test amounts to t[b & 3] != 0. The
     store into w0 must still happen whenever g0 ^ b is not 3. */
  unsigned n = 0;
  while (n < 3 && (((t[b & 3] != 1 < (a < ((g0 ^ b) != 3 && (w0[(g0 ^ b) & 3] = a))))) && g1)) n++;
  return n;
}
unsigned f15(unsigned a, unsigned b, unsigned c) {
  unsigned n = 0;
  while (n < 3 && ((g0 == ((g0 ^ b) > 3 && !(!s.x && t[g0 & 3]))))) n++;
  return n;
}
unsigned f16(unsigned a, unsigned b, unsigned c) {
  /* Once b > 3 holds, b > 0 holds too, so the store into w0 is not reached. */
  if (b > 3 && ((((!a ? b : 1) ^ (g1 != 2 ? !s.y : (b > 0 ? t[c & 3] > 0 : (w0[t[b & 3] & 3] = b))))) || t[a & 3])) return 1;
  return 2;
}
unsigned f17(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  v = ((!a == (t[a & 3] == (g1 ? (a + b) > 1 : t[a & 3])))) || (a + b) > 2;
  return v * 3 + t[a & 3];
}
unsigned f18(unsigned a, unsigned b, unsigned c) {
  /* With s.x above 3 the arm yields the same g0 ^ b it is compared with, so a nonzero s.y gives 3,
     and wg0 is written on each pass. */
  unsigned n = 0;
  while (n < 3 && (s.y && ((((g0 ^ b) == (s.x > 3 ? (wg0 = (g0 ^ b)) : !b))) || !c))) n++;
  return n;
}
unsigned f19(unsigned a, unsigned b, unsigned c) {
  if ((((b != 3 ? g0 : 1) - !(g1 != 2 && (!b && (id(g1 + a) != 1 || ((g0 ^ b) != 3 && g0)))))) && id(g1 + a)) return 1;
  return 2;
}
unsigned f20(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  v = (w7[t[a & 3] & 3] = (!t[b & 3] && (t[a & 3] == 1)));
  return v * 3 + t[a & 3];
}
unsigned f21(unsigned a, unsigned b, unsigned c) {
  /* main's c selects t[0] or t[1], neither above 2, so the left term is 1, the sum is 1 or 2, and
     n stays 0. */
  unsigned n = 0;
  while (n < 3 && (!(((t[c & 3] > 2 ? (g0 ^ b) : 1) + (id(g1 + a) ? !b : (a != 3 || (!id(c) && (g0 ^ b) + 1))))))) n++;
  return n;
}
unsigned f22(unsigned a, unsigned b, unsigned c) {
  unsigned n = 0;
  while (n < 3 && (!((g0 ^ (t[b & 3] > 0 && t[g0 & 3]))))) n++;
  return n;
}
unsigned f23(unsigned a, unsigned b, unsigned c) {
  /* The right side is 0 or 1, so < holds only for 0 < 1. That needs s.y above 1 and g0 = 0, as
     with a = c = 5 and b = 0. */
  if ((((s.y > 1 ? g0 : 1) < ((g0 ^ b) > 3 ? !a : (g0 == 0)))) && c) return 1;
  return 2;
}
unsigned f24(unsigned a, unsigned b, unsigned c) {
  unsigned n = 0;
  while (n < 3 && (((t[c & 3] > 2 == (s.x == (b > 0 || (s.x == 1))))) || a)) n++;
  return n;
}
unsigned f25(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  v = ((w7[t[b & 3] & 3] = !(t[c & 3] && id(t[b & 3])))) || g0 != 3;
  return v * 3 + t[b & 3];
}
unsigned f26(unsigned a, unsigned b, unsigned c) {
  unsigned n = 0;
  while (n < 3 && (g0 > 1 || ((((!s.x ? t[b & 3] : 1) < (a || (t[b & 3] == 3)))) && a))) n++;
  return n;
}
unsigned f27(unsigned a, unsigned b, unsigned c) {
  if (((w7[t[b & 3] & 3] = (id(c) != 3 || (g0 != 3 && (t[a & 3] != 1 && t[t[b & 3] & 3]))))) || (g0 ^ b)) return 1;
  return 2;
}
unsigned f28(unsigned a, unsigned b, unsigned c) {
  unsigned v;
  v = !(((id(g1 + a) > 2 ? s.x : 1) < (id(g1 + a) > 3 ? (!t[b & 3] || s.x) : !g0)));
  return v * 3 + s.x;
}
unsigned f29(unsigned a, unsigned b, unsigned c) {
  /* > binds tighter than ^, so a > 0 enters as 0 or 1. For a = 1, c = 0: 1 ^ (1 ^ 3) is 3, giving
     7. */
  return ((a > 0 ^ (a ^ (!id(c) ? a + 2 : g1)))) ? 7 : 9;
}
int main(void) {
  unsigned vals[4] = {0, 1, 2, 5}; int i, j, k;
  /* k takes only 0 and 3, so c is 0 or 5; the 32 rounds print 30 lines each, 960 in all. */
  for (i = 0; i < 4; i++) for (j = 0; j < 4; j++) for (k = 0; k < 4; k += 3) {
    unsigned a = vals[i], b = vals[j], c = vals[k];
    /* Inputs are set afresh before every call, so each output line depends on its own function
       alone. s.y takes the index k, not the value c. */
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f0(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f1(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f2(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f3(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f4(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f5(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f6(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f7(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f8(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f9(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f10(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f11(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f12(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f13(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f14(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f15(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f16(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f17(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f18(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f19(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f20(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f21(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f22(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f23(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f24(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f25(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f26(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f27(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    dump(f28(a, b, c));
    g0 = a ^ c; g1 = b; t[0] = 0; t[1] = 1; t[2] = c; t[3] = 3; s.x = b; s.y = k;
    /* In the first round a, b and c are 0, so 0 ^ (0 ^ 2) is 2 and the line reads "7 0", the 0
       meaning no stores. */
    dump(f29(a, b, c));
  }
  return 0;
}
