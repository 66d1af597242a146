# 1 "off.c"
/* -target= begins with -t but contains "=": no tracing. */
int f(int n) { return n; }
