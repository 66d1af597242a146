/* The common program of library calls with records and several handlers. */
#include "../common/librecords.c"
