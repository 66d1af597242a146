// The compiler program: the driver lives in the library so tests can reach it.
#include "main.h"

int main(int argc, char *argv[]) { return compilermain(argc, argv); }
