/* Sharing: one ADD for (b + c) twice and again in the next statement;
   a store through a pointer ends sharing; volatile loads are not shared. */
int b, c, d, *p;
volatile int v;
void f(void) {
  d = (b + c) * (b + c);
  d = b + c;
  if (d) d = b + c;
  *p = 1;
  d = b + v + v;
}
