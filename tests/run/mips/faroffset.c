/* Elements of global arrays at constant offsets beyond 32767 bytes: with
   position-independent code the address of such an element cannot be a
   displacement from the global's GOT entry, and must still be right. */
#include <stdio.h>

int a[200000];
static int b[200000];
static short h[100000];

int get(int i) { return a[i - 100000]; }
int getb(int i) { return b[i + 150000]; }
void put(int i, int v) { a[i + 100000] = v; b[i + 8191] = v + 1; }
int *far(void) { return &a[150001]; }
short geth(int i) { return h[i + 50000] + h[16383]; }

int main(void) {
  int i;
  for (i = 0; i < 200000; i++)
    a[i] = i, b[i] = 2 * i;
  for (i = 0; i < 100000; i++)
    h[i] = (short)(i / 4);
  put(10, 77);
  printf("%d %d %d %d\n", get(100005), get(199999), getb(10), getb(-149990));
  printf("%d %d %d\n", a[100010], b[8201], *far());
  printf("%d %d\n", geth(1), geth(49999));
  a[199999] += 3;
  b[131072] -= 4;
  printf("%d %d\n", a[199999], b[131072]);
  return 0;
}
