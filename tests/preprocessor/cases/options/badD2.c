/* The input is a single ordinary token, leaving the command line to determine the result. */
ok
