/* Structure copies: an unaligned 7-byte copy needs ulw/usw and a 2-byte
   one ulhu/ush; a 40-byte copy loops; a structure argument is copied to
   its slot and its first words are loaded into $4-$7. */
struct u7 { char c[7]; };
struct u2 { char c[2]; };
struct w40 { int v[10]; };
struct u7 a, b;
struct u2 p, q;
struct w40 x, y;
int take(struct w40 w, int k);
void copies(void) {
  a = b;
  p = q;
  x = y;
  take(x, 3);
}
