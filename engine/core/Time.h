// The clock of a running engine.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float fixedDeltaTime = 0.02f;  // one physics step of scaled game time
  float deltaTime = 0;          // scaled; 0 while time is stopped; the step inside fixedUpdate
  float unscaledDeltaTime = 0;
  float timeScale = 1;          // global, survives scene switches
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  double fixedTime = 0;         // scaled time of the last physics step
  std::int64_t frameCount = 0;
  float maximumDeltaTime = 1.0f / 3.0f;  // a stall never advances the game more than this
};

}  // namespace engine
