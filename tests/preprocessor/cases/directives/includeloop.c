/*
 * Starts rloop.h, which includes itself without any condition.
 */
#include "rloop.h"
end
