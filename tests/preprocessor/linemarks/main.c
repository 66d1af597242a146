/* Each marker mN, hN or gN must be placed by the line marks on line N of
   main.c, lm.h or lmg.h.  A row that spans lines (a call, a comment) is one
   output line, so its tokens belong to the line where the row begins. */
m4 m4
#include "lm.h"
m6
/* a comment
   over three lines */ m7
m9 /* another
*/ m9
m11 \
m11 \
m11
#define F(a, b) a b
#define OBJ m18
m16 F(m16,
m16) m16
OBJ
m19 F
(m19, m19)
  m21

#if 0
m24
#else
m26
#endif
h_in_main F(F(m28,
m28), F(m28, m28
))
m31 "a string with \
a splice" m31
m33
#include "lmg.h"
m35
#include "lmg.h" /* a comment
   over two lines */
m38
#include "lmg.h"
m40
