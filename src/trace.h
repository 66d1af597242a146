// Call tracing: generated calls of a print function at every function
// entry and return.
#ifndef CC_TRACE_H
#define CC_TRACE_H

// Handles "-t" and "-tNAME"; ignores every other argument.
void traceoption(const char *arg);

#endif
