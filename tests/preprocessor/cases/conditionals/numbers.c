#if 089
#endif
#if 0x1g
#endif
#if 12abc
#endif
#if 1.5
#endif
#if 1e5
#endif
#if 0x
#endif
