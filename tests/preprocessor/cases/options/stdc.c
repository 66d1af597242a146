/* Shows the replacement of __STDC__ first, then tests separately that #ifdef sees it as defined. */
__STDC__
#ifdef __STDC__
yes
#endif
