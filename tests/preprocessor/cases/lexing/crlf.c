#define X 1
#if X
int a = X;
#endif
#include "crlf.h"
int b = \
  2; char *s = "x";
#ifdef X
int c;
#else
int d;
#endif
int e;
