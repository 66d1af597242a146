/* The token q marks a quoted include resolved next to the including source. */
q
