/*
 * The #else branch gives repeated inclusions their own output, so E_H alone cannot justify
 * skipping the header.
 */
#ifndef E_H
#define E_H
e_first
#else
e_again
#endif
