/* Data: float zeros of both signs, string escapes (markup characters
   print as themselves in text), addresses plus and
   minus an offset, null pointers, and 8-byte longs and pointers. */
extern int ext[];
double z = 0.0, nz = -0.0, h = 2.5;
float f = 1e10f;
char s[] = "a\"b\\\377";
char *t = "<&>";
int *pe = &ext[2];
int *pm = &ext[-1];
static short sh;
unsigned u = 4000000000u;
long l = -5;
char *np = 0;
void (*fp)(void);
