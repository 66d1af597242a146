# 1 "lines.c"
/* With -g: a .file line for the source and .loc records before the code
   of each source position. */
int sq(int x)
{
  int y = x * x;
  return y + 1;
}
