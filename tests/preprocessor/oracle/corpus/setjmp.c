/*
 * setjmp first returns 0; longjmp then makes it return 1, so main returns 1.
 */
#include <setjmp.h>
jmp_buf env;
int main(void) {
  if (setjmp(env)) return 1;
  longjmp(env, 1);
}
