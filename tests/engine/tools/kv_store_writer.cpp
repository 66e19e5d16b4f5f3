// Streams saves into a key/value store until killed, for the crash-safety test.
// Step i sets "k<i % 5>" = i, then "step" = i, so every saved state names the step it belongs to.
// It continues from the step already stored, so a run after a kill picks up where the last one ended.
#include <climits>
#include <cstdio>
#include <string>

#include "engine/prefs/KeyValueStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
    return 2;
  }
  engine::KeyValueStore store(argv[1]);
  if (!store.openMessage().empty()) {
    std::fprintf(stderr, "%s\n", store.openMessage().c_str());
    return 1;
  }
  auto save = [&](const std::string& key, int value) {
    store.setInt(key, value);
    if (store.lastError().empty()) return true;
    std::fprintf(stderr, "%s\n", store.lastError().c_str());
    return false;
  };
  for (int step = store.getInt("step", -1) + 1; step < INT_MAX; ++step) {
    if (!save("k" + std::to_string(step % 5), step) || !save("step", step)) return 1;
  }
  return 0;
}
