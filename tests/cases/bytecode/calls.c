/* Calls: argument areas (three ints and a char take 16 bytes), results
   that are not used are popped, structures passed and returned by value,
   calls through pointers, and returns with and without a value. */
struct s { int a, b, c; };
int four(int, int, int, char);
void none(void);
struct s make(int);
int take(struct s, int);
int (*fp)(int);
void calls(void) {
  struct s t;
  int r;
  r = four(1, 2, 3, 'c');
  none();
  four(r, r, r, r);
  t = make(r);
  r = take(t, 7);
  r = fp(r) + fp(1);
}
struct s give(struct s x) { return x; }
void quit(void) { return; }
