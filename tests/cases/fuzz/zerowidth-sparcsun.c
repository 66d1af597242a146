/* A named zero-width bit field is dropped by the layout: its name is no
   longer a member, so a use of it is an unknown field, not an access to a
   member that has no place (big-endian targets stopped at an assertion). */
struct s { int f : 17; unsigned u : 0; int w : 32; } q;
int main(void) {
  q.u = 31;
  q.w = -5;
  return q.w + q.f;
}
