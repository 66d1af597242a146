/* After #undef, A is an ordinary name; undefining NEVER, which has no definition, is allowed. */
#define A 1
#undef A
A
#undef
#undef A B
#undef 1
#undef NEVER
#undef __LINE__
__LINE__
#undef defined
defined
