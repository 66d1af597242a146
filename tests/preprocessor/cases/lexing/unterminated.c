int s = "abc
int c = 'x
ok
