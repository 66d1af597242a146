/* Data: small globals go to .sdata, others to .data, uninitialised ones
   are common; constants of every size, strings, addresses, and a dense
   switch whose table holds .gpword entries reached through .cpadd. */
char c = 'x';
short s = -2;
int i = 0x12345678;
double d = 1.5;
float f = -0.25f;
int big[3] = {1, 2, 3};
char *str = "hi";
int *ip = &big[1];
int bss;
static int local;
extern int ext;
int pick(int k) {
  switch (k) {
  case 1: return 10;
  case 2: return 20;
  case 3: return 30;
  case 4: return local + ext;
  }
  return 0;
}
