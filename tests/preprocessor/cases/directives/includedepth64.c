/*
 * Starts r64.h, which nests LIMIT + 1 files deep, ending in stop.h.
 */
#include "r64.h"
end
