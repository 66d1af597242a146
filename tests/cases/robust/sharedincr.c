/* Shared subtrees: each ++ uses its operand twice. */
int f(int i) { return i ++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++ (1); }
