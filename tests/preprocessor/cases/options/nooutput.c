/* Any successful run has just this one token to write, wherever output is directed. */
x
