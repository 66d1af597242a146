/* The bare x passes through unchanged unless a macro of that name is defined beforehand. */
x
