a\
b c\
\
d
#define LONG 1 \
 + 2
LONG
"str\
ing"
