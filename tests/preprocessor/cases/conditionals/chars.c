/*
 * Evaluates character constants in #if, such as '\x41' and '\101', both 65, and prints a word
 * where the condition holds.
 */
#if 'a' == 97 && '\n' == 10 && '\0' == 0 && '\x41' == 65 && '\101' == 65 && '\\' == 92 && '\'' == 39
esc
#endif
#if '\377' == 255
high
#endif
#if 'ab' == 'a'
multi
#endif
#if L'a' == 97
wide
#endif
#if '\q' == 0
undefesc
#endif
#if '' == 0
empty
#endif
#if '\b' + '\f' + '\r' + '\t' + '\v' + '\a' + '\"' + '\?' == 8+12+13+9+11+0+34+63
escs
#endif
