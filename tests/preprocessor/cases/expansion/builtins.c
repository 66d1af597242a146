__LINE__ __FILE__
  __LINE__
#line 40 "x\\y.c"
__LINE__ __FILE__
#ifdef __LINE__
line_defined
#endif
#ifdef __STDC__
stdc
#endif
#ifdef __DATE__
date
#endif
