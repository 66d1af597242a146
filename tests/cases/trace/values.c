# 1 "values.c"
/* One conversion per kind of value: numbers, characters, strings (with the
   null guard), other pointers, structs field by field, unions, arrays inside
   a struct, enums; a format past 80 characters grows the buffer. */
struct point { int x, y; };
struct box { struct point corner; char tag[3]; };
union either { int i; float f; };
enum color { RED, GREEN };
int values(int a, char *s, struct point p, union either u, double d, long l,
           unsigned char c, unsigned long ul, int *ip, struct box b,
           enum color k, float fl, long double ld, unsigned short us) {
  return a;
}
