/*
 * Guarded with a spaced, parenthesized defined; whether G1_H exists at first inclusion decides
 * which body appears.
 */
#if ! defined ( G3_H )
#define G3_H
#ifdef G1_H
g3_after_g1
#else
g3_alone
#endif
#endif
