x/**/y
a /* multi
line
comment */ b
c // line comment
d/* c */// both
e   
f /* a star at the end of a line *
/ does not close the comment */ g
h /* nor one with blank lines between *

/ nor after them */ i
j /* a spliced one does *\
/ k
