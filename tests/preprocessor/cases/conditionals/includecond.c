/*
 * Includes headers whose conditionals are incomplete, inside and outside an open #if.
 */
#if 1
#include "inc_else.h"
#endif
#include "inc_open.h"
after
