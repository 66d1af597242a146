# 1 "shapes.c"
/* No parameters print "()"; a variadic function adds ",..."; a void
   function's return line has no value, nor has a missing return value. */
void none(void) { }
int many(const char *fmt, ...) { return 1; }
char *str(void) { return "x"; }
int noval(int n) { if (n) return; }
struct point { int x, y; };
struct point mk(int x) { struct point p; p.x = x; p.y = 0; return p; }
