/* Line numbers stop at the largest int instead of wrapping. */
# 2147483646 "w.c"
int x = 1;
int y;
int z;
int x = 2;
# 99999999999 "v.c"
int w = 1;
int w = 2;
