/*
 * The negation applies to a parenthesized defined test, which means the same as #ifndef P_H.
 */
#if !(defined P_H)
#define P_H
p_body
#endif
