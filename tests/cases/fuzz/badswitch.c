/* Selectors of illegal types go on as int values. */
float f; double d; char *s; struct t { int i; } st;
void g(void) {
  switch (+f) { case 1: f = 2; }
  switch (-f) ;
  switch (f + 1) ;
  switch (d) { case 2: d = 1; }
  switch (s) ;
  switch (st) ;
}
