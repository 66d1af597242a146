/* Holds a single token, so any further text in the output comes from elsewhere. */
ok
