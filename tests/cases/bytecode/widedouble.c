/* With 8-byte doubles a double is two words, low-order word first, and
   its alignment is written as at most 4. */
double d = -2.5;
double one = 1.0;
float f = 0.5;
