#include "a.h"
#include "d.h"
