/*
 * Including assert.h again after defining NDEBUG redefines assert, so f checks x but g does not.
 */
#include <assert.h>
int f(int x) {
  assert(x > 0);
  assert(x < 100 && "small");
  return x;
}
#define NDEBUG
#include <assert.h>
int g(int x) { assert(x); return x; }
