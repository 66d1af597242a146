/* No macro is defined or removed here, so ok changes only through outside definitions. */
ok
