/* The C library's variables, declared by mingw-w64's headers for import
   from its DLL: the program reads the library's own, which _tzset sets
   from TZ, and no copy of its own. */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(void) {
  _putenv("TZ=PST8PDT");
  _tzset();
  printf("PST8PDT: timezone %ld, daylight %d, names %s %s\n", _timezone,
         _daylight != 0, _tzname[0] ? "set" : "null",
         _tzname[1] ? "set" : "null");
  _putenv("TZ=UTC0");
  _tzset();
  printf("UTC0: timezone %ld, daylight %d\n", _timezone, _daylight != 0);
  return 0;
}
