# 1 "page<&>.c"
/* The HTML page: links from uses to definitions of globals, locals,
   parameters and labels; escaped text; a function without parameters. */
char *msg = "<&>";
int count;
int next(void) {
  int i;
  for (i = 0; i < 3; i++)
    count += i;
  return count;
}
