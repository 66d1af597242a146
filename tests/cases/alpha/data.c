/* Initialised data of every kind, the bss directives and alignment. */
char c = -1;
short s = -1;
int i = 0x12345678;
long l = -2;
unsigned long ul = 4000000000u;
float f = 1.5f;
double d = 0.1;
char *p = 0;
int *ip = &i;
char str[] = "hi";
static int st;
int common;
struct { char a; long b; } mixed = {'x', 7};
