/*
 * Starts r.h, which includes itself until D reaches LIMIT.
 */
#include "r.h"
end
