/*
 * Tries missing, empty, unclosed, unfindable and macro-made names, one per line.
 */
#include
#include ""
#include <>
#include <e.h
#include "e.h" x
#include x
#include <nothere.h>
#include "nothere.h"
#define H "e.h"
#include H
#define A <sys/a.h>
#include A
#include < sys / a.h >
end
