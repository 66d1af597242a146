/* Data directives: signed and unsigned bytes (200 is c8 unsigned, -56
   signed), words, floats, doubles, strings, addresses with offsets, zero
   space, hexadecimal constants, and externals that are used or not. */
extern int used, unused;
unsigned char uc = 200;
signed char sc = -56;
short sh = -2;
unsigned short us = 65535;
unsigned u = 0x8000000fu;
float f = 1.5f;
double d = -0.1;
char s[] = "ok";
int arr[10] = {1, 2};
int *pa = &arr[3];
char *ps = "lit";
static int hidden[3];
int *ph = hidden + 1;
int mask(int x) { return x & 0xff00 | used; }
