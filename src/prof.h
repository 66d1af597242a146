// Profiling: call and execution-point counting in the generated code, and
// the use of recorded counts as reference weights.
#ifndef CC_PROF_H
#define CC_PROF_H

// Execution points numbered so far in the unit.
extern int pointcount;
// -1 while no profile data is in use; otherwise the recorded calls of the
// function being compiled.
extern int profcalls;

// Handles "-a", "-b" and "-C"; ignores every other argument.
void profoption(const char *arg);

#endif
