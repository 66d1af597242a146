/* Initialized data of mixed alignments, writable and read-only, static
   and global, one object after another: each must land on its own
   alignment and keep its value.  Under -g a debugging record follows
   each object, and the next one must still be aligned (the alpha's
   assembler lost track of the data's alignment after one). */
#include <stddef.h>
#include <stdio.h>

/* The alignment a type has inside a structure, which is what a C library
   and a debugger rely on. */
#define ALIGN(T) offsetof(struct { char c; T x; }, x)
/* x86/win32 lays doubles out on 8 bytes in structures, as msvcrt's
   compilers do, but places a double object on 4 (which x86 allows). */
#ifdef _WIN32
#define DALIGN 4
#else
#define DALIGN ALIGN(double)
#endif

static short s1 = 0x3736;
static int i1 = 0x71001949;
static char c1 = -81;
static long l1 = -123456789L;
static char c2 = 'q';
static double d1 = 2.5;
static short s2 = -2;
static char *p1 = "text";
static unsigned char c3 = 200;
static struct { short a; int b; double c; } st = {7, 0x12345678, -0.125};
static short arr[3] = {1, -1, 3};
static int iarr[2] = {-5, 6};

static const char kc = 'k';
static const int ki = 0x0ECED6D9;
static const short ks = 0x285E;
static const double kd = -7.75;
static const char kc2 = 3;
static const long kl = 0x7F5898A2L;

char gc = 9;
int gi = -0x2B510A82;
short gs = 0x5DB2;
long gl = 77;
char gc2 = -1;
double gd = 1e10;

/* Prints a name, the object's value and whether its address is a
   multiple of its type's alignment. */
static void show(const char *name, long value, const void *at,
                 unsigned long align) {
  printf("%s %ld %s\n", name, value,
         (unsigned long)at % align == 0 ? "aligned" : "MISALIGNED");
}

static void showd(const char *name, double value, const void *at) {
  printf("%s %g %s\n", name, value,
         (unsigned long)at % DALIGN == 0 ? "aligned" : "MISALIGNED");
}

int main(void) {
  int i;
  s1 += 1;
  i1 ^= 0x1111;
  l1 -= 1;
  d1 *= 3;
  st.b += st.a;
  show("s1", s1, &s1, ALIGN(short));
  show("i1", i1, &i1, ALIGN(int));
  show("c1", c1, &c1, 1);
  show("l1", l1, &l1, ALIGN(long));
  show("c2", c2, &c2, 1);
  showd("d1", d1, &d1);
  show("s2", s2, &s2, ALIGN(short));
  show("p1", p1[0], &p1, ALIGN(char *));
  show("c3", c3, &c3, 1);
  show("st.a", st.a, &st.a, ALIGN(short));
  show("st.b", st.b, &st.b, ALIGN(int));
  showd("st.c", st.c, &st.c);
  for (i = 0; i < 3; i++)
    show("arr", arr[i], &arr[i], ALIGN(short));
  for (i = 0; i < 2; i++)
    show("iarr", iarr[i], &iarr[i], ALIGN(int));
  show("kc", kc, &kc, 1);
  show("ki", ki, &ki, ALIGN(int));
  show("ks", ks, &ks, ALIGN(short));
  showd("kd", kd, &kd);
  show("kc2", kc2, &kc2, 1);
  show("kl", kl, &kl, ALIGN(long));
  gi -= gc;
  show("gc", gc, &gc, 1);
  show("gi", gi, &gi, ALIGN(int));
  show("gs", gs, &gs, ALIGN(short));
  show("gl", gl, &gl, ALIGN(long));
  show("gc2", gc2, &gc2, 1);
  showd("gd", gd, &gd);
  return 0;
}
