# 1 "lines.c"
/* With -g each position writes its line when it changes, and its file when
   that changes; a new file always writes the next line. */
int g;
void f(void) {
  g = 1; g = 2;
  g = 3;
# 6 "inc.h"
  g = 4;
# 7 "lines.c"
  g = 5;
}
