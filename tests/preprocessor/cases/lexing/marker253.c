/* The character ý stands between names, outside any comment or literal, with ordinary lines around
   it. */
a
b ý c
d
