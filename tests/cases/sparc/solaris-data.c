/* Data definitions and names: globals, statics, a static local, bss and
   initialised data, a string, constants of every size, an array whose
   size is known only at its completion. */
int counter;
static int hidden;
char greeting[] = "hi";
short half = -2;
unsigned char byte = 200;
float ratio = 0.5f;
double scale = -1.25;
int *where = &counter;
int table[];
int table[3] = {1, 2, 3};
int bump(void) {
  static int calls;
  return ++calls + hidden;
}
