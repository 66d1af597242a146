/* With -p every function calls mcount with a fresh counter word. */
int one(void) { return 1; }
int two(void) { return one() + 1; }
