/* __stdcall functions: the definition pops its argument bytes ("ret 12",
   the double counting 8) and is named with them ("_sum@12"), as are the
   declared functions it calls; a caller of one leaves esp alone, through a
   pointer too, while cdecl calls and a variadic __stdcall (which keeps the
   caller's convention) still add to esp.  The convention follows the
   declaration specifiers, a "*", or a parenthesized declarator. */
typedef unsigned long DWORD;
typedef DWORD (__stdcall *ROUTINE)(void *);
DWORD __stdcall ticks(void);
__stdcall int early(int);
int * __stdcall where(short);
int __stdcall many(int, ...);
int plain(int);
int __stdcall sum(int a, double d) { return a + (int)d; }
int use(ROUTINE r, int (__stdcall *f)(int)) {
  return (int)ticks() + early(1) + *where(2) + many(3, 4) + plain(5) +
         (int)r(0) + f(6) + sum(7, 8.0);
}
