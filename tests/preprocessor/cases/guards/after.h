/*
 * a_outside follows the guarded group, so it appears on each inclusion even once A_H is defined.
 */
#ifndef A_H
#define A_H
#endif
a_outside
