/*
 * g1.h already brings in g2.h, and g3.h then sees G1_H, so g3_after_g1 is chosen.
 */
#include "g1.h"
#include "g1.h"
#include "g2.h"
#include "g3.h"
#include "g3.h"
end
