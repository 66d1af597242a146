/* Has no guard, so only the preprocessor's own limit can end the nesting. */
x
#include "r11.h"
