// Event lists: points where instrumentation hooks code generation.
#ifndef CC_EVENT_H
#define CC_EVENT_H

#include "alloc.h"

// Callbacks are grouped into one list per compilation event; a handler receives its registered
// closure first, then two event arguments, such as a source location and a tree's address.
typedef void (*EventHandler)(void *closure, void *arg1, void *arg2);

struct EventLists {
  List onblockentry;
  List onblockexit;
  List onentry;
  List onexit;
  List onreturn;
  List onpoint;
  List oncall;
  List onend;
};

extern EventLists events;

void addhandler(EventHandler fn, void *closure, List *list);
void runhandlers(List list, void *arg1, void *arg2);
void clearevents();

#endif
