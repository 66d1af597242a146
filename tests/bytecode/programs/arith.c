/* Integer arithmetic at every width: wrap-around, signed division and
   remainder, shifts, masks, truncation and sign or zero extension. */
void print(int);
int gi = -7, gj = 3;
unsigned gu = 4000000000u;
int main(void) {
  int i = gi, j = gj;
  unsigned u = gu, v = 7;
  char c;
  unsigned char uc;
  short s;
  unsigned short us;
  print(i + j); print(i - j); print(i * j); print(i / j); print(i % j);
  print(-i / j); print(-i % j); print(i << 3); print(i >> 1);
  print(i & 12); print(i | 12); print(i ^ 12); print(-i); print(~i);
  print((int)(u / v)); print((int)(u % v)); print((int)(u >> 3));
  print((int)(u * 3u)); print((int)(u + u)); print(u > 5u); print(i < 0);
  i = 200; c = i; uc = i; i = 70000; s = i; us = i;
  print(c); print(uc); print(s); print(us);
  print(c + uc);
  i = gi; print((short)-1 == -1); print((unsigned short)-1);
  i = 0x7fffffff; i = i + 1; print(i);
  print(1 << 31 >> 31); print((int)(0x80000000u >> 31));
  return 0;
}
