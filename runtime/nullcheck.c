/* Run-time support for programs compiled with -n: the generated code calls
   _YYnull with the source position when a null pointer is about to be
   dereferenced.  The program stops there, as a fault would stop it, but
   says where. */
#include <stdio.h>
#include <stdlib.h>

void _YYnull(char *file, int line) {
  fflush(stdout);
  fprintf(stderr, "%s:%d: null pointer dereference\n", file ? file : "?",
          line);
  abort();
}
