#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void Event::add(const void* subscriber, std::size_t key, std::function<void()> fn) {
  // Like a delegate list, the same handler may be subscribed twice and is then called twice.
  entries_.push_back({subscriber, key, std::move(fn), {}});
}

void Event::remove(const void* subscriber, std::size_t key) {
  // Removes the most recent subscription of the pair, as a delegate's -= does.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->removed && !it->dead() && it->subscriber == subscriber && it->key == key) {
      it->removed = true;
      break;
    }
  }
  if (raising_ == 0) compact();
}

void Event::raise() {
  ++raising_;
  // Only the subscribers present when raising began are called; entries may grow meanwhile.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].dead()) entries_[i].removed = true;  // its subscriber is gone
    if (entries_[i].removed) continue;
    auto fn = entries_[i].fn;  // a copy: the handler may unsubscribe (and so free) itself
    fn();
  }
  if (--raising_ == 0) compact();
}

bool Event::empty() const { return size() == 0; }

std::size_t Event::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed && !e.dead(); }));
}

void Event::compact() {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed || e.dead(); }),
                 entries_.end());
}

}  // namespace engine
