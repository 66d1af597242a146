/* Defines main in the old style, with parameter types declared before the body. */
int main(argc, argv) int argc; char **argv; { return argc + (argv != 0); }
