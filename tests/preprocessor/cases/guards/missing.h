#ifndef M_H
#define M_H
#include "nosuchfile.h"
#endif
