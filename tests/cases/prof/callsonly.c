# 1 "callsonly.c"
/* -C counts functions only: no counters, no call-site records, a link
   record with 0 points and a null counters pointer; a later -b adds
   nothing. */
int g(int);
int f(int n) { return g(n); }
