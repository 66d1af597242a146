/* Illegal casts go on as int values. */
float a; double d; char *s; struct t { int i; } st;
void f(void) { int *c; float g; c = (int *)+a; c = (int *)d; g = (float)s; g = (float)(s + 1); c = (int *)st; st = (struct t)a; }
