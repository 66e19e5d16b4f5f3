// The child's heartbeat: a looping beat that grows louder, and below 10 m faster, as the nearer
// of the two adults comes within distanceForFastHeartBeat; the player's warning before being seen.
// Every 0.5 s of game time it reads both adults' positions (active or not); with neither adult
// active it beats softly at normal speed.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

class HeartBeatEffect : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kFarVolume = 0.1f;   // beyond 15 m, yet within reach
  static constexpr float kCalmVolume = 0.05f; // nobody about

  engine::Ref<engine::SceneObject> Neighbour1;
  engine::Ref<engine::SceneObject> Neighbor2;
  engine::Ref<engine::AudioSource> fastHeartBeat;
  bool isDeactive = false;
  float distanceForFastHeartBeat = 20;
  float distance = 0;  // the last nearest distance

  void start() override;

  static void describe(engine::TypeBuilder<HeartBeatEffect>& t);

 private:
  engine::Routine beat();
  void step();
};
