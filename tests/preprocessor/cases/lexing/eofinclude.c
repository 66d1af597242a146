/* Declarations around the includes show whether reading resumes in this file after each header
   ends. */
int a;
#include "eofopen.h"
int b;
#include "eofnonl.h"
int c;
