// Input buffering: the current file and line, and line-mark processing.
#ifndef CC_INPUT_H
#define CC_INPUT_H

extern char *scanptr;    // next character to scan
extern char *buflimit;   // one past the last valid character (a newline)
extern char *linestart;  // first character of the current line
extern const char *mainfile;  // first file named by a line mark
extern const char *curfile;   // file of the current line
extern int curline;           // line number of the current line

void startinput(int argc, char *argv[]);
void fillbuffer();
void advanceline();

#endif
