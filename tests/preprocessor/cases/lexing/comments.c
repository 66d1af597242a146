x/**/y
a /* multi
line
comment */ b
c // line comment
d/* c */// both
e   
