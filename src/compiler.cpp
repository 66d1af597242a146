// The compiler program: the driver lives in the library so tests can reach it.
#include "main.h"
#include "stack.h"

int main(int argc, char *argv[]) {
  return runonbigstack(compilermain, argc, argv);
}
