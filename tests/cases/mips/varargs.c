/* Variadic functions store the argument registers after the named
   parameters into their home slots: a prototyped one and an old-style one
   whose last parameter is va_alist. */
int first(int n, ...) { return *(&n + 1); }
int old(va_alist) int va_alist; { return *(&va_alist + 2); }
