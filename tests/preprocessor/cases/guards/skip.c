#include "g1.h"
a __LINE__
#include "g1.h"
b __LINE__
#include "g2.h" /* a comment
   over two lines */
c __LINE__
#include "g3.h"
#include "g3.h"
d __LINE__
#include "./g1.h"
e __LINE__
#define PRE_H
#include "pre.h"
#include "pre.h"
f __LINE__
