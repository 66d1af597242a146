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

#endif
