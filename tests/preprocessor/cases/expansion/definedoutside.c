/* Outside #if, defined is an ordinary word, even when X expands to it. */
defined defined(X)
#define X defined
X
