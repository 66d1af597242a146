/* Declares enumerations of several forms and checks that C, following B = 5, is 6. */
enum { A, B = 5, C } ec;
enum { X = 2147483647, Y } ey;
enum { A } ea;
enum { , } ecomma;
enum unknown eu;
enum known { K };
enum known;
enum trailing { T1, T2, } et;
int check[C == 6 ? 1 : -1];
