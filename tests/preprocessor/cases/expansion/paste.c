/* Pasting must form one token: < with <= gives <<=, but + with - forms none. */
#define cat(a,b) a ## b
cat(x, 1)
cat(+,-)
cat(<,<=)
cat(1,e) cat(.,.)
#define p3(a,b,c) a ## b ## c
p3(a,b,c)
