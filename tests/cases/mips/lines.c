/* With -g: stabs describing the types, the function, its parameter and
   local, and a line record at the function's entry and before the code of
   each source position, relative to the function's label. */
int sq(int x)
{
  int y = x * x;
  return y + 1;
}
