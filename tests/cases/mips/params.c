/* Where parameters arrive: a double then a float in $f12 and $f14; an int
   then a double in $6/$7; a leaf keeps its int parameters in $4-$7; a
   function with calls saves $31 and reserves 16 bytes for arguments. */
double df(double d, float f) { return d + f; }
double id(int i, double d) { return i * d; }
int leaf(int a, int b, int c, int d) { return a - b + c - d; }
int caller(int x) { return leaf(x, 2, 3, 4) + (int)id(x, df(1.0, 2.0f)); }
