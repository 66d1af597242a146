/* Varies parameter lists with bare identifiers, storage classes, repeated names and an
   initializer. */
int f4(int a, a2);
int f5(a, 3);
int f6(a, b);
int f7(static int s);
int f8(register struct S *p, register volatile int v, register struct S);
int f9(int d, char d);
int f10(int i = 3);
int f13(auto int a, extern int);
