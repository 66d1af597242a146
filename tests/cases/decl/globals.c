/* Repeats file-scope names with the same or different types, linkage and initializers, partly from
   inside function bodies. */
int x = 1;
int x = 2;
int y;
char y;
typedef int td;
int td;
static int f(void);
int f(void) { return 0; }
extern int g;
static int g;
static int h;
int h;
int k;
static int k;
int fn(void) = 3;
static struct undef su;
int ok;
int ok;
3;
;
int ext(void) { extern long m; return 0; }
static int m;
double m2;
int ext2(void) { extern int m2; return 0; }
