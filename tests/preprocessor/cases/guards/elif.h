/*
 * With F_H defined the #elif branch is taken, so a second inclusion yields f_again, not nothing.
 */
#ifndef F_H
#define F_H
f_first
#elif 1
f_again
#endif
