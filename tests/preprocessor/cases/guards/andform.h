/*
 * Two macros control this group: defining either I_H or I_OTHER suppresses i_body.
 */
#if !defined I_H && !defined I_OTHER
#define I_H
i_body
#endif
