/* Includes a file that, on Linux, opens but cannot be read from its start. */
int a;
#include "/proc/self/mem"
int b;
