/* Members of members of returned structures are read through the
   structure's temporary: where their value is used nothing is elided, so
   nothing is reported.  Only a member whose value a statement drops is,
   as for any other dropped value (the calls stay). */
struct vec { float x, y; };
struct big { int id; char tag[10]; };
struct holder { struct vec v; struct big b; short n; };
struct holder w(void);
int use(int);

void used(void) {
  int x = w().b.id;
  use(w().b.id);
  use(w().b.tag[1]);
  use(w().v.x + w().v.y);
  if (w().b.id == x)
    x = w().n ? w().b.id : w().v.y;
  use(x);
}

void dropped(void) {
  w().b.id;
  w();
}
