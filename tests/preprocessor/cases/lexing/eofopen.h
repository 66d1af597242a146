int inner = 1; /* never closed
int lost;
