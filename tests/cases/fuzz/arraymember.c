/* An array member reached through a constant address is not an lvalue:
   each form gets its error, and the valid uses still compile. */
struct d { char n[8]; };
int a[3];
void postinc(void) { ((struct d *)16)->n++; }
void predec(void) { --((struct d *)16)->n; }
void addto(void) { ((struct d *)16)->n += 1; }
void store(void) { ((struct d *)0)->n = 0; }
void plain(void) { a++; a -= 1; }
char *addr(void) { return (char *)&((struct d *)16)->n; }
int size(void) { return sizeof ((struct d *)16)->n; }
int elem(void *p) { return ((struct d *)p)->n[1]; }
