/* Guarded: only blank lines and comments stand around the group. */

#ifndef G1_H
#define G1_H
#include "g2.h"
g1_body __LINE__
#endif /* G1_H */
// a trailing comment

