/* Frames: 4096 bytes of locals probe the stack through __chkstk, which is
   declared after the function; 4092 bytes use one subtraction.  A char
   parameter takes 4 bytes, and the first parameter is at 20 from ebp. */
int big(void) { char buf[4096]; buf[0] = 1; return buf[0]; }
int fits(void) { char buf[4092]; buf[1] = 2; return buf[1]; }
int params(char c, int i, double d, short s) { return c + i + (int)d + s; }
