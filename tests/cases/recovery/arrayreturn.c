int f(a)[
 int r;
 r = f(1) + 2;
