/* Array sizes beyond int's range, which alpha's 8-byte long can spell:
   each is too big for an object (sizes are int's), not a wrapped count. */
char a[4294967296L];
short b[(1L << 62) - 256];
char c[(1L << 32) + 2];
int d[0x80000000u];
char e[2147483647L];
long f[-5L];
char g[0x8000000000000000ul];
