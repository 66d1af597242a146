# 70000 "packing.c"
/* A line above 65535 is truncated to 16 bits and the column to 10; on a
   little-endian target the line is in the low bits.  The second file gets
   index 2. */
int f(int n) {                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                      return n; }
# 3 "other.h"
int h(void) { return 0; }
