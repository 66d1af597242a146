// The compiler's work on a thread with a large stack, and the check that
// stops a program nested beyond it with a located error.
#ifndef CC_STACK_H
#define CC_STACK_H

#include <cstddef>

// Calls fn(argc, argv) on a thread with a large stack; returns its status.
int runonbigstack(int (*fn)(int, char **), int argc, char *argv[]);
// The same on a stack of size bytes.
int runonstack(size_t size, int (*fn)(int, char **), int argc, char *argv[]);

// Where the check stops: null when the stack's bounds are unknown.
extern char *stacklimit;
// Reports the program as too deeply nested and ends the run.
[[noreturn]] void stackexhausted();

// Stops the run with an error at the current location when the stack is
// nearly used up.  Recursive parsers and tree walkers call it at every
// level, so the test is inline.
inline void checkstack() {
  if ((char *)__builtin_frame_address(0) < stacklimit)
    stackexhausted();
}

#endif
