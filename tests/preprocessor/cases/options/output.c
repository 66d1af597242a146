/* Finding x in the output destination shows that the result was written there. */
x
