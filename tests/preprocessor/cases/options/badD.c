/* One plain name with no directives, so nothing in the input itself can cause a diagnostic. */
ok
