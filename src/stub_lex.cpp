// Stand-in for the lex module until it is written; the stand-in front end
// accepts only an empty translation unit, so nothing is compiled silently.
#include <cstdio>

#include "lex.h"

int gettoken() {
  int c;
  while ((c = getchar()) != EOF)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
      return ID;
  return EOI;
}
