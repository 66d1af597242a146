// Input buffering: the current file and line, and line-mark processing.
#ifndef CC_INPUT_H
#define CC_INPUT_H

// The buffer always holds the current line from linestart on, so column
// numbers and the text of a token stay valid; it grows for long lines.  The
// byte at buflimit is a newline sentinel: a newline there is not a line end
// but the end of what has been read so far.
extern char *scanptr;    // next character to scan
extern char *buflimit;   // one past the last valid character (a newline)
extern char *linestart;  // first character of the current line
extern int readcount;    // -1 before the first read, 0 at end of input
extern const char *mainfile;  // first file named by a line mark
extern const char *curfile;   // file of the current line
extern int curline;           // line number of the current line

void startinput(int argc, char *argv[]);
// Starts over on the standard input stream as it is now (after a reopen):
// the work of startinput without its option scan.
void resetinput();
// Reads more input after buflimit; pointers into the current line move with
// the text, so callers re-derive theirs from linestart or scanptr.
void fillbuffer();
// Called after the lexer consumed a newline: counts the new line and handles
// the control lines that follow.
void advanceline();

#endif
