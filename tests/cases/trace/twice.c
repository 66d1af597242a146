# 1 "twice.c"
/* Two options attach two pairs of handlers: two trace lines per event,
   each reading the same returned value; the second goes through log.
   Profiling on the same returns must not disturb them. */
int twice(int n) { return n * 2; }
