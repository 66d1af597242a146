// Stand-in for the decl module until it is written; the stand-in front end
// accepts only an empty translation unit, so nothing is compiled silently.
#include "decl.h"
#include "error.h"
#include "lex.h"

void translationunit() {
  if (curtok != EOI)
    reporterror("external declarations are not compiled yet\n");
}
void finishunit() {}
