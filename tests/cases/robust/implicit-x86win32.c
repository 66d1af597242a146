/* Calls of undeclared functions in file-scope initializers. */
int c = sizeof side(1);
int d = sizeof(side(2));
int side(int p);
int a = b(1);
int b;
