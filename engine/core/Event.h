// A multicast event of parameterless handlers. Subscribers are identified by the pair
// (subscriber, handler), so unsubscribing needs nothing kept from subscribing. Raising calls
// subscribers in subscription order and tolerates handlers that unsubscribe themselves or others,
// or subscribe new handlers (those are called from the next raise on). A subscriber that is a
// scene object or component is held weakly: once destroyed it is skipped and dropped.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Event {
 public:
  template <class C>
  void add(C* subscriber, void (C::*handler)()) {
    add(subscriber, keyOf(handler), [subscriber, handler] { (subscriber->*handler)(); });
    if constexpr (std::is_base_of_v<Trackable, C>) {
      entries_.back().alive = static_cast<const Trackable*>(subscriber)->lifeToken();
      entries_.back().tracked = true;
    }
  }
  template <class C>
  void remove(C* subscriber, void (C::*handler)()) {
    remove(subscriber, keyOf(handler));
  }
  // Free handlers (lambdas) are identified by an explicit key the caller chooses.
  void add(const void* subscriber, std::size_t key, std::function<void()> fn);
  void remove(const void* subscriber, std::size_t key);
  void clear() { entries_.clear(); }

  void raise();
  void operator()() { raise(); }
  bool empty() const;
  std::size_t size() const;

 private:
  struct Entry {
    const void* subscriber;
    std::size_t key;
    std::function<void()> fn;
    std::weak_ptr<char> alive;  // set for trackable subscribers
    bool tracked = false;
    bool removed = false;
    bool dead() const { return tracked && alive.expired(); }
  };

  template <class F>
  static std::size_t keyOf(F handler) {
    // A member function pointer's bytes identify it; hash them into one key.
    unsigned char bytes[sizeof(F)];
    std::memcpy(bytes, &handler, sizeof(F));
    std::size_t h = 1469598103934665603ull;
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
  }

  void compact();

  std::vector<Entry> entries_;
  int raising_ = 0;
};

}  // namespace engine
