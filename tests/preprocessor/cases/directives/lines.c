/* Mixes valid line directives, such as # 7 and LN's 200, with malformed ones. */
a
#line 100 "x.c"
b
# 7
c
#line 0
d
#line 40000
e
#line
#line x
#line 5 "a" b
#line 5 L"w"
#define LN 200
#line LN
f
