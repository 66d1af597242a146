/* ELF data: an array defined without a size gets its .size line only when
   its initializer has given it one, at the next global; uninitialised statics use .lcomm and
   globals .comm; the unsigned byte 200 is written as -56. */
extern int later[];
int *pl = later;
int later[6] = {1};
int sized[] = {1, 2, 3};
static int quiet;
int common;
unsigned char uc = 200;
double d = 2.0;
int use(void) { return quiet + common; }
