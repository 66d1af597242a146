/*
 * A second inclusion finds NL_H or M_H set, so missing.h requests nosuchfile.h just once.
 */
#include "nonl.h"
#include "nonl.h"
#include "missing.h"
#include "missing.h"
end __LINE__
