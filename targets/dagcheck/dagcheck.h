// The DAG-shape checker of forests.
#ifndef CC_DAGCHECK_H
#define CC_DAGCHECK_H

struct Node;

// Labels the forest root p with the checker's grammar; a malformed root, or a
// node whose size no type of the target has, is printed to the standard
// error stream and stops the compiler with an assertion.
void checkforest(Node *p);

#endif
