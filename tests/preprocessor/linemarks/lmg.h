/*
 * Only the first of several inclusions emits g3, which stands on the header's third line.
 */
#ifndef LMG_H
#define LMG_H
g3
#endif
