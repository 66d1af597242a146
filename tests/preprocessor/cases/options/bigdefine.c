/* a -D value longer than any input block */
int a[] = { BIG };
