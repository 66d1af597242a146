/* Declares objects, functions, pointers, arrays and a typedef in many declarator shapes. */
int a;
static char *s = "x";
extern int e;
int arr[];
struct S { int x; } st;
int (*fp)(int);
typedef int T;
T tv;
unsigned long ul = 1;
int f(int x, char **y) { return x + (y != 0); }
int g();
double d[3][4];
const char *const names[2];
