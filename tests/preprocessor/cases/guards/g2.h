/*
 * The guard uses defined without parentheses; once G2_H exists, g2_body is not emitted again.
 */
#if !defined G2_H
#define G2_H 1
g2_body
#endif
