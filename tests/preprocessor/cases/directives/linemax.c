/* Line numbers stop at the largest int instead of overflowing. */
#line 2147483647
int a = __LINE__;
int b = __LINE__;
#line 99999999999999999999999 "big.c"
int c = __LINE__;
# 2147483646
int d = __LINE__;
int e = __LINE__;
int f = __LINE__;
#line 0
int g = __LINE__;
