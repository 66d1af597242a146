/*
 * Misplaces #elif, #else and #endif, and gives #ifdef and #ifndef bad operands.
 */
#elif 1
#else
#endif
#if 1
#else junk
#else
#elif 1
#endif junk
#ifdef
#endif
#ifdef A B
#endif
#ifndef 3
#else
else_taken
#endif
