/* Initialises bit fields at and around their limits: three bits hold -4 to 3 signed, 0 to 7
   unsigned. */
struct B { int a : 3; unsigned b : 3; int c : 32; unsigned d : 1; };
struct B ok = { 3, 7, -1, 1 };
struct B ok2 = { -4, 0, 0, 0 };
struct B bad1 = { 4, 0, 0, 0 };
struct B bad2 = { -5, 8, 0, 2 };
