/* The single token r marks the place where <r.h> was found and inserted. */
r
