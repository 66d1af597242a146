/*
 * Including g2.h first sets G2_H, so deep.h's last include meets an already satisfied guard.
 */
#include "g2.h"
#include "deep.h"
never
