/*
 * Starts r11.h, which includes itself with no condition to stop it.
 */
#include "r11.h"
end
