/* b_outside precedes the guard, so a repeated inclusion still has to read the header and emit it. */
b_outside
#ifndef B_H
#define B_H
#endif
