/* The Windows dialect's limits: a typedef repeated with another type, a
   function redeclared with another calling convention, a bit field wider
   than its type or of a type wider than int, a floating bit field and an
   array of unknown size of an incomplete type are still errors; the
   repeated typedef of the same type, DWORD and BYTE bit fields, a tagged
   structure that only declares its tag and a trailing array of unknown
   size are not.  On x86/linux each of them is an error, and __stdcall is
   an ordinary name. */
typedef int INT;
typedef int INT;
typedef long INT;
typedef unsigned long DWORD;
typedef unsigned char BYTE;
int f(int);
int __stdcall f(int);
struct s {
  DWORD a : 3;
  BYTE b : 9;
  BYTE c : 2;
  double d : 2;
  struct tagged { int x; };
  int n;
  BYTE tail[];
};
struct bad { int n; struct s items[]; struct missing more[]; };
int __stdcall;
