/* Pins structure sizes: a lone char takes 1 byte, a char and a short 4. */
struct one { char c; };
struct two { char c; short s; };
typedef char check_one[sizeof(struct one) == 1 ? 1 : -1];
typedef char check_two[sizeof(struct two) == 4 ? 1 : -1];
int wrong[sizeof(struct one) == 4 ? 1 : -1];
