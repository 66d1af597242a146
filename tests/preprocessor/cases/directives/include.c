/*
 * Includes by quotes, brackets and subfolder, then prints __FILE__ back in the main file.
 */
#include "a.h"
#include <b.h>
#include "sub/c.h"
main_end __FILE__
