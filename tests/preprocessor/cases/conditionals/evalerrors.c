/*
 * Feeds #if expressions that are malformed, cannot be evaluated or nest deeply, each closed by its
 * own #endif so that the next starts afresh.
 */
#if
#endif
#if (1
#endif
#if 1, 2
#endif
#if 1)
#endif
#if 1 +
#endif
#if 1 2
#endif
#if 1 = 1
#endif
#if a.b
#endif
#if *p
#endif
#if &x
#endif
#if 1/0
divzero
#endif
#if 5 % 0
#endif
#if "s"
#endif
#if 1 : 2
#endif
#if 1 ? 2
#endif
#if ((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))
#endif
#if 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1
#endif
#if 1 ++ 2
#endif
#if x ## y
#endif
#if [
#endif
