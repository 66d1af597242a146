# 1 "sysheader.c"
/* Warnings are not given for what a header of the system's C library does,
   only for the user's own code; errors are given everywhere. */
# 1 "/usr/include/fake.h"
long long big;
struct s { union { int a; }; };
int unused(void) { int x; return 1; 2; }
# 5 "sysheader.c"
long long mine;
struct t { union { int b; }; };
int used(void) { return 1; 2; }
