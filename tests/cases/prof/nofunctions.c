# 1 "nofunctions.c"
/* No execution points: a one-element counters array and a position table
   holding only the terminator; no descriptor. */
int x;
