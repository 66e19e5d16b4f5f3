// Seeded random numbers: the same seed gives the same run.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);
  // In [0, 1].
  float value();
  // Float in [min, max]; int in [min, max) (an empty range gives min).
  float range(float min, float max);
  int range(int min, int max);

 private:
  std::uint64_t next();
  std::uint64_t state_[2];
};

}  // namespace engine
