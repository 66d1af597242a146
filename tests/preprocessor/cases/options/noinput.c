/* One token is enough to tell whether this input was read at all. */
x
