/* Marks the output where sub/c.h includes the file beside it. */
in_d
