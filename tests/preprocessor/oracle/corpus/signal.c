/*
 * Only SIGINT gets the handler h; SIGSEGV keeps its inherited action when raised.
 */
#include <signal.h>
void h(int s) { (void)s; }
int main(void) {
  signal(SIGINT, h);
  signal(SIGTERM, SIG_IGN);
  return raise(SIGSEGV) + SIGABRT + (SIG_DFL == SIG_ERR);
}
