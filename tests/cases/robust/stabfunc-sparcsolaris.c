/* Debugging symbols for a pointer to an old-style function. */
int (*a)();
int (*b)(int, char *);
