// Diagnostics and the parser's error-recovery primitives.
#ifndef CC_ERROR_H
#define CC_ERROR_H

extern int errcnt;
extern int errorlimit;

void reporterror(const char *fmt, ...);
void reportwarning(const char *fmt, ...);
// Whether the current token comes from a header of the system's C library
// (a file under /usr/): warnings are not given there.
bool insystemheader();
[[noreturn]] void internalerror(const char *name, const char *fmt, int n);
void expecttoken(int t);
void skiptokens(int t, const char *set);
void testtoken(int t, const char *set);
void showtoken();

#endif
