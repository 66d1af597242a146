/* Control flow and calls: recursion, several arguments, structures by
   value in both directions, calls through pointers, a jump table and a
   sparse switch, loops over arrays and strings, and static data. */
void print(int);
/* The char after two ints makes the structure larger than its coordinates alone, so copies and
   calls by value must carry tag as well. */
struct pt { int x, y; char tag; };
static int table[5] = {5, 4, 3, 2, 1};
char msg[] = "hello";
char *pmsg = "world";
/* An address constant with an offset, so *mid reads 3, the third element of table. */
int *mid = &table[2];

int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
/* Each argument gets its own decimal place: mix(1, 2, 3, 4) is 1234, and a misplaced char or short
   would show as a wrong digit. */
int mix(int a, char b, short c, int d) { return a * 1000 + b * 100 + c * 10 + d; }
struct pt make(int x, int y) { struct pt p; p.x = x; p.y = y; p.tag = 'q'; return p; }
int sum(struct pt p) { return p.x + p.y + p.tag; }
int twice(int v) { return 2 * v; }
int thrice(int v) { return 3 * v; }
int dense(int n) {
  /* Case 3 is a hole in the run from 0 to 5, so it goes to the default like -1 and 6. */
  switch (n) {
  case 0: return 11; case 1: return 12; case 2: return 13;
  case 4: return 15; case 5: return 16;
  default: return -1;
  }
}
int sparse(int n) {
  switch (n) { case 1: return 1; case 1000: return 2; case -50: return 3; }
  return 0;
}
/* n starts at zero and outlives each call, so the third call returns 3. */
int counter(void) { static int n; return ++n; }
int length(char *s) { int n = 0; while (*s++) n++; return n; }

int main(void) {
  int (*fp[2])(int);
  int i, total = 0;
  struct pt p, q;
  print(fact(10)); print(fib(15)); print(mix(1, 2, 3, 4));
  /* The assignment copies the structure, so setting q.x leaves p.x at 3. */
  p = make(3, 4); q = p; q.x = 10;
  print(sum(p)); print(sum(q)); print(sum(make(-1, -2)));
  fp[0] = twice; fp[1] = thrice;
  /* Even i calls twice and odd i thrice: 0 + 3 + 4 + 9 + 8 + 15 = 39. */
  for (i = 0; i < 6; i++) total += fp[i & 1](i);
  print(total);
  for (i = -1; i < 7; i++) print(dense(i));
  print(sparse(1)); print(sparse(1000)); print(sparse(-50)); print(sparse(7));
  counter(); counter(); print(counter());
  print(length(msg)); print(length(pmsg)); print(msg[1]); print(*mid);
  /* Shifts in one decimal digit per element, giving 54321. */
  for (i = 0, total = 0; i < 5; i++) total = total * 10 + table[i];
  print(total);
  i = 0;
  /* In a do loop continue jumps to the condition, so 9 goes on to 12; the break leaves i at 21. */
  do { i += 3; if (i == 9) continue; if (i > 20) break; } while (1);
  print(i);
  return 0;
}
