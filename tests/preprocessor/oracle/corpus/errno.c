/*
 * EDOM is nonzero, so f returns 1 even when none of the comparisons match.
 */
#include <errno.h>
int f(void) { return errno == EINTR || errno == ENOENT || errno == EAGAIN || EDOM || ERANGE; }
