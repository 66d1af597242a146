/* a comment much longer than sixteen bytes, with *** stars ** and / slashes */ a
b /* a splice \
 inside a long comment, then a trigraph ??/
 newline */ c
d // a line comment longer than sixteen bytes with a splice \
 still the comment
e /* bytes ý and þ inside the comment text, which are ordinary there */ f
g /* a comment ending exactly at a boundary: 0123456789abcdef0123456789*/h
i /* many lines


 in one comment, more than sixteen bytes each.........
 */ j
k /* ?? ?( ?) \ alone, no splice */ l
m /* the last comment runs to the end of the file without being closed, ................