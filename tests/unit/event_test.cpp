// Event lists fire the newest handler first, then the rest oldest first.
#include <gtest/gtest.h>

#include <string>

#include "event.h"

// The handler appends its closure, a letter, to the string passed as first argument, so after
// runhandlers the string spells out the firing order.
static void record(void *closure, void *arg1, void *) {
  *(std::string *)arg1 += (const char *)closure;
}

TEST(Events, FiringOrder) {
  List list = nullptr;
  std::string order;
  // A null list is a valid empty list: nothing fires and the string stays empty.
  runhandlers(list, &order, nullptr);
  EXPECT_EQ(order, "");
  addhandler(record, (void *)"A", &list);
  runhandlers(list, &order, nullptr);
  EXPECT_EQ(order, "A");
  addhandler(record, (void *)"B", &list);
  addhandler(record, (void *)"C", &list);
  order.clear();
  runhandlers(list, &order, nullptr);
  // Added as A, B, C: C is newest and goes first, then A and B.
  EXPECT_EQ(order, "CAB");
}

TEST(Events, ClearEmptiesAllLists) {
  addhandler(record, (void *)"A", &events.onend);
  addhandler(record, (void *)"A", &events.oncall);
  clearevents();
  EXPECT_EQ(events.onend, nullptr);
  EXPECT_EQ(events.oncall, nullptr);
}
