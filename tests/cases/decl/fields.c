/* Gives the compiler structure and union declarations of many forms: bit fields, unnamed members,
   empty and forward-declared types. */
struct bad { double d : 3; int w : 40; int : -1; int z : 0; };
struct named { int; int f(void); struct nowhere n; };
struct { int a; } s1;
struct;
struct empty { } e1;
struct S1 { int x; } ;
union S1 { int x; } u1;
struct fwd; struct fwd f0 = { 1 }; int after;
struct dup { int a; char a; } d1;
