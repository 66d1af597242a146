// Event lists: handlers that instrumentation attaches to the front end.
#include "event.h"

struct Handler {
  EventHandler fn;
  void *closure;
};

EventLists events;

void addhandler(EventHandler fn, void *closure, List *list) {
  Handler *h;
  NEW(h, ARENA_PERMANENT);
  h->fn = fn;
  h->closure = closure;
  *list = listappend(h, *list);
}

// Calls the newest handler first, then the rest from the oldest on.
void runhandlers(List list, void *arg1, void *arg2) {
  if (list == nullptr)
    return;
  List p = list;
  do {
    Handler *h = (Handler *)p->item;
    h->fn(h->closure, arg1, arg2);
  } while ((p = p->link) != list);
}

void clearevents() { events = EventLists(); }
