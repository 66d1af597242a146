// Stand-in for the input module until it is written; the stand-in front end
// accepts only an empty translation unit, so nothing is compiled silently.
#include "input.h"
#include "main.h"

char *scanptr, *buflimit, *linestart;
const char *mainfile, *curfile;
int curline;

void startinput(int argc, char *argv[]) { scanoptions(argc, argv); }
void fillbuffer() {}
void advanceline() {}
