/*
 * Gives the nonstandard #eval a sum, a division by zero and nothing.
 */
#eval 1 + 2
#eval 1/0
#eval
after
