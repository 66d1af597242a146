/* Data of every kind: integers of each size and signedness, floating
   words, strings, addresses with offsets, zero space, statics declared in
   a function, and imports; consecutive data definitions switch segment
   once. */
char c = -1;
unsigned char uc = 255;
short sh = -2;
unsigned short us = 65535;
int i = -3;
unsigned u = 4000000000;
long l = 7;
float f = 1.0;
double d = -2.5;
char s[] = "hi";
char *ps = "ok";
int arr[4] = {1, 2};
int *pa = &arr[2];
char *np = (char *)16;
struct pt { char tag; int v; } pt = {'x', 9};
int bss1;
static short bss2[3];
extern int ext;
int *pe = &ext;
int counter(void) {
  static int n = 5;
  static int m;
  return n + m;
}
