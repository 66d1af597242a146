/* Takes and returns enum e, for which no constants are listed. */
enum e f(enum e d) {
  return f(d);
}
