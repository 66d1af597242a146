/* Defines main with no parameters and a void return type. */
void main(void) { }
