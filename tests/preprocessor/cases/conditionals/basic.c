/*
 * Takes one group per conditional; the skipped #define leaves Z unexpanded at the end.
 */
#if 1
a
#elif 1
b
#else
c
#endif
#if 0
d
#elif 2
e
#else
f
#endif
#ifdef X
g
#else
h
#endif
#ifndef X
i
#endif
#if 0
#if garbage (
#include <nothere.h>
#define Z 1
#else
j
#endif
#endif
Z
