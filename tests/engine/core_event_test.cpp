// Multicast events of parameterless handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  engine::Event* event = nullptr;
  void onRaise() { log->push_back(name); }
  void onRaiseOnce() {
    log->push_back(name + "-once");
    // Removing itself from inside the call changes the subscriber list while the event is still
    // walking through it.
    event->remove(this, &Listener::onRaiseOnce);
  }
};

TEST(CoreEvent, RaisesInSubscriptionOrderAndToleratesSelfRemoval) {
  std::vector<std::string> log;
  engine::Event event;
  Listener a{&log, "a", &event}, b{&log, "b", &event}, c{&log, "c", &event};
  event.raise();  // no subscribers: nothing happens
  event.add(&a, &Listener::onRaise);
  event.add(&b, &Listener::onRaiseOnce);
  event.add(&c, &Listener::onRaise);
  // The first raise gives a, b-once, c: c must not be skipped when b drops out just before it. The
  // second gives a, c.
  event.raise();
  event.raise();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b-once", "c", "a", "c"}));
}

TEST(CoreEvent, UnsubscribesByTheSubscriberAndHandlerPair) {
  std::vector<std::string> log;
  engine::Event event;
  Listener a{&log, "a", &event}, b{&log, "b", &event};
  event.add(&a, &Listener::onRaise);
  event.add(&b, &Listener::onRaise);
  // Both the object and the handler must match. A removal that finds no match is harmless and
  // leaves the list as it was.
  event.remove(&a, &Listener::onRaiseOnce);  // another handler of a: nothing removed
  event.remove(&a, &Listener::onRaise);
  event.raise();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
  EXPECT_EQ(event.size(), 1u);
}

TEST(CoreEvent, AHandlerRemovingAnotherSubscriberStopsItsCall) {
  std::vector<std::string> log;
  engine::Event event;
  Listener late{&log, "late", &event};
  // This form takes a key in place of a method, so a lambda can subscribe. It is added first, so
  // that late is removed while its own call in the same raise is still to come.
  event.add(nullptr, 1, [&] { event.remove(&late, &Listener::onRaise); });
  event.add(&late, &Listener::onRaise);
  event.raise();
  EXPECT_TRUE(log.empty());
}

}  // namespace
