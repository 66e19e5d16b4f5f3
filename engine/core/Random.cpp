/*
 * Expands one seed into two state words that every draw advances, so an extra draw shifts all
 * later results.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // splitmix advances seed by reference, so the words differ and cannot both be zero, a state
  // next() would never leave.
  state_[0] = splitmix(seed);
  state_[1] = splitmix(seed);
}

// xorshift128+: fast, and the same on every platform and standard library.
std::uint64_t Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

// The top 24 bits fit a float exactly; dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max) {
  // Returns without drawing, so the sequence stays put.
  if (max <= min) return min;
  // Widened first, as max - min can overflow int; range(-2, 3) has span 5, giving -2 to 2.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

}  // namespace engine
