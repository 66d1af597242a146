// Option globals owned by the driver.
#ifndef CC_MAIN_H
#define CC_MAIN_H

struct Symbol;

extern int debuglevel;
extern const char *echoprefix;
extern int crossref;
extern int warnlevel;
extern int declprint;
extern int nowarn;
extern float switchdensity;
extern Symbol *nullcheck;
extern Symbol *ptrcheck;
extern const char *progname;
// The input file named on the command line, or "<stdin>".
extern const char *inputname;

// The whole run; returns the exit status.
int compilermain(int argc, char *argv[]);
void compilerinit(int argc, char *argv[]);
void scanoptions(int argc, char *argv[]);
// Binds IR to the row named by the last -target= argument; exits on failure.
void bindtarget(int argc, char *argv[]);

#endif
