/*
 * Opens a conditional and ends without closing it, for includecond.c.
 */
#if 1
open
