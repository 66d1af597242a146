#pragma ref int
#pragma char
#pragma void
/* Control lines naming type keywords before the first token. */
int x = 1;
