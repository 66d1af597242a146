/* ok is plain text to the preprocessor and would simply be copied to the output. */
ok
