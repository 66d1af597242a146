/*
 * The first true #elif ends the choice, so third is kept alone.
 */
#if 0
#elif 0
#elif 1
third
#elif 1
fourth
#else
else
#elif 1
#endif
