/* Sixteen nested ifs, then fourteen, on either side of the fifteen levels C89 guarantees; cond
   tests a function name. */
int deep(int x) {
  if (x) if (x) if (x) if (x) if (x) if (x) if (x) if (x)
  if (x) if (x) if (x) if (x) if (x) if (x) if (x) if (x) return 1;
  return 0;
}
int shallow(int x) {
  if (x) if (x) if (x) if (x) if (x) if (x) if (x) if (x)
  if (x) if (x) if (x) if (x) if (x) if (x) return 1;
  return 0;
}
int fn(void) { return 0; }
int cond(void) { if (fn) return 1; while (fn) break; return fn ? 1 : 0; }
