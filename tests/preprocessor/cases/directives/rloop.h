/* Prints x before including itself, so each level entered leaves a mark. */
x
#include "rloop.h"
