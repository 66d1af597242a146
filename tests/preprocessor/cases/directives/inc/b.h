/* Marks the place in the output where include.c asks for <b.h>. */
in_b
