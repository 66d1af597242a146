/* More live values than registers, across calls: values in the caller's
   out registers must survive the calls. */
#include "print.h"

static int id(int x) { return x; }

/* Not a leaf: its own temporaries live in %i registers, which are the
   caller's out registers. */
static int scramble(int x) { return id(x * 3 + 1) - x * 2 - 1; }

/* Ten register variables leave l0-l3 and o1-o5 to the temporaries; the
   five shared sums are live across the call. */
static int across(int a, int b, int c, int d, int e) {
  int f = a + 1, g = b + 2, h = c + 3, i = d + 4, j = e + 5;
  int x = (a + b) * ((c + d) - ((e + f) * ((g + h) - ((i + j) *
          scramble((a + b) + (c + d) + (e + f) + (g + h) + (i + j))))));
  return x + a + b + c + d + e + f + g + h + i + j;
}

static int many(int a, int b) {
  int v0 = a + 1, v1 = a * 3, v2 = b - 4, v3 = a ^ b, v4 = a | 8,
      v5 = b & 12, v6 = a - b, v7 = b * 5, v8 = a + 100, v9 = b + 200,
      v10 = a * a, v11 = b * b, v12 = a + b + 1, v13 = a - 7, v14 = b + 9;
  int r = ((v0 + v1) * (v2 + v3) + (v4 - v5) * (v6 + v7)) +
          id((v8 + v9) * (v10 - v11)) +
          ((v12 * v13) - (v14 + v0)) * id(v1 + v2 + v3);
  return r + v4 + v5 + v6 + v7 + v8 + v9 + v10 + v11 + v12 + v13 + v14;
}

static int deep(int a, int b, int c, int d) {
  return (a + b) * (c + d) + ((a - b) * (c - d) + ((a * b) - (c * d)) *
         ((a + c) * (b + d) - ((a + d) * (b - c) + id(a * b * c * d) *
         ((a ^ b) + (c ^ d) * ((a | c) - (b & d))))));
}

int main(void) {
  int i;
  for (i = 0; i < 5; i++) {
    printi(many(i, i * 3 - 2)); putchar(' ');
    printi(deep(i, i + 1, i + 2, i - 3)); putchar(' ');
    printi(across(i, i * 2, i * 3, i * 4, i * 5)); nl();
  }
  return 0;
}
