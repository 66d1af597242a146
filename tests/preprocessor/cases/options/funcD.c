/* -D with a parameter list defines a function-like macro */
SQ(3) CAT(a,b) EMPTY() SQ
