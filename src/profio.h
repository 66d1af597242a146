// Profile data: counts recorded by earlier runs of an instrumented program,
// read from a profile data file and looked up by the front end.
#ifndef CC_PROFIO_H
#define CC_PROFIO_H

// Reads one profile data file and merges it into the tables; 1 on success,
// 0 when it cannot be opened, -1 on a format error.
int readprofile(const char *file);
// The count recorded for the execution point at column, line of file, or -1.
int profilecount(const char *file, int column, int line);
// The total calls recorded for function name defined in file, or -1.
int profilecalls(const char *name, const char *file);

#endif
