/* Declares locals of several storage classes, some repeating a name in the same block. */
struct S { int a; };
int locals(int p) {
  static int fn(void);
  register struct S rs;
  register volatile int rv;
  register int ra[3];
  int p;
  int dup;
  int dup;
  extern int e = 1;
  struct T t;
  extern int e;
  extern long e;
  return 0;
}
