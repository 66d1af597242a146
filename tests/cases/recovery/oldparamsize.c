int f(a) int a; { return a; }
int g(x) int [x; { return x; }
