#include <s.h>
#include "u.h"
