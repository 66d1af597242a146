/* Shared values routed through temporaries for back ends that want trees:
   a shared sum, a shared load of a register variable (the temporary is
   elided and the load repeated), a call used twice, and the saved old
   value of a post-increment. */
int g, i, y;
int f(void);
void h(register int r) {
  int z;
  g = (r + i) * (r + i);
  z = r * r;
  y = f() ? i++ : 0;
  g = z;
}
