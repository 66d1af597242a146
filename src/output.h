// The compiler's formatted printer.
#ifndef CC_OUTPUT_H
#define CC_OUTPUT_H

#include <cstdarg>
#include <cstdio>
#include <string>

// Formats to stream when it is non-null, else appends to *buffer.
void vformat(FILE *stream, std::string *buffer, const char *fmt, va_list ap);
void printto(FILE *stream, const char *fmt, ...);
void printout(const char *fmt, ...);
const char *formatstring(const char *fmt, ...);

// Records a failed write to the standard output, reported at the end.
void outputfailed();
// The standard output a character or a string at a time, for emitters
// that need no conversion: straight into the stream's buffer.  Inlined
// even into the large generated emitters, where a call would cost more
// than the few characters it writes.
#define CC_OUTPUT_INLINE inline __attribute__((always_inline))
CC_OUTPUT_INLINE void putoutput(char c) {
  if (putc_unlocked(c, stdout) == EOF)
    outputfailed();
}
CC_OUTPUT_INLINE void putoutputs(const char *s) {
  for (; *s; s++)
    putoutput(*s);
}
CC_OUTPUT_INLINE void putoutputn(const char *s, size_t n) {
  for (size_t i = 0; i < n; i++)
    putoutput(s[i]);
}

// Line-buffered diagnostics.
void bufferdiagnostics();
// Records the named output file (null: the standard output as given).
void noteoutput(const char *name);
// Flushes and closes the output; reports a failed write as
// "PROG: error writing FILE: REASON", returning 1, else returns 0.
int finishoutput(const char *prog);

#endif
