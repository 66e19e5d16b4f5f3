// Moves the main camera up and down in a walking rhythm.
#pragma once

#include "engine/core/Engine.h"

namespace engine {
class CharacterMover;
}

class HeadBobbing : public engine::Component {
 public:
  // Bits of stateMask, so several can be set at once.
  static constexpr int isWalking = 1;
  static constexpr int isStepping = 2;
  static constexpr int isStopping = 4;

  int stateMask = 0;
  float bobbingFreq = 1.8f;
  float bobbingRatio = 0.08f;
  // In radians. At pi the cosine term is zero, so the bob starts from the camera's own height.
  float phase = engine::mathf::pi;
  engine::Ref<engine::CharacterMover> characterController;
  float height = 0;
  float heightDependency = 0;
  float bobbingAmount = 0;
  float currentBobbing = 0;
  float bobbingDelta = 0;
  float bobbingFreqCached = 0;
  // Read once in start and restored whenever a step wraps, which discards any other local movement
  // of the camera.
  engine::Vec3 OriginalCameraLocalPosition;

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<HeadBobbing>& t);

 private:
  // direction is 1 or -1 and sets which way phase moves.
  void phaseStep(float direction);
  engine::Ref<engine::SceneObject> camera_;
};
