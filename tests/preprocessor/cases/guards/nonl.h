/*
 * NL_H is set before nl_body, so a second inclusion in the same run adds no tokens.
 */
#ifndef NL_H
#define NL_H
nl_body
#endif
