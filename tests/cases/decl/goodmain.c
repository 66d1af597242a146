/* Defines main with both parameters, and a static helper that use calls. */
int main(int argc, char **argv) { return argc + (argv != 0); }
static int helper(void) { return 0; }
int use(void) { return helper(); }
