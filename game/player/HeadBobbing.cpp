/*
 * Raises and lowers the main camera by a cosine of phase, from 0 up to twice bobbingAmount. start
 * records the camera's resting place and the body height; update then advances the phase twice
 * through phaseStep and moves the camera by the combined change. The stepping bit that phaseStep
 * leaves in stateMask tells update when to put the camera back at rest.
 */
#include "game/player/HeadBobbing.h"

#include <cmath>

#include "engine/physics/Physics.h"

void HeadBobbing::describe(engine::TypeBuilder<HeadBobbing>& t) {
  t.field("bobbingFreq", &HeadBobbing::bobbingFreq)
      .field("bobbingRatio", &HeadBobbing::bobbingRatio)
      .field("characterController", &HeadBobbing::characterController);
}

void HeadBobbing::start() {
  if (!characterController) characterController = getComponent<engine::CharacterMover>();
  height = characterController ? characterController->height : 0;
  camera_ = engine().findWithTag("MainCamera");
  if (camera_) OriginalCameraLocalPosition = camera_->transform().localPosition();
  currentBobbing = 0;
  heightDependency = transform().localScale().y * height * 0.5f;
  bobbingFreqCached = bobbingFreq;
}

void HeadBobbing::phaseStep(float direction) {
  float previous = currentBobbing;
  currentBobbing = (std::cos(phase) + 1) * bobbingAmount;
  bobbingDelta = currentBobbing - previous;
  phase += time().deltaTime * 2 * engine::mathf::pi * bobbingFreq * direction;
  if (std::fabs(phase) > engine::mathf::pi) {
    phase -= 2 * engine::mathf::pi * direction;
    stateMask |= isStepping;
  } else {
    stateMask &= ~isStepping;
  }
}

void HeadBobbing::update() {
  engine::SceneObject* camera = camera_.get();
  // Worked out anew so that a changed bobbingRatio takes effect at once: scale 1 and height 2 give
  // heightDependency 1, and a ratio of 0.08 then gives a peak of 0.16.
  bobbingAmount = bobbingRatio * heightDependency;
  // The camera follows both steps of the frame: moved by the last step's change alone, it crept
  // up a little every frame and never came back down.
  const float before = currentBobbing;
  phaseStep(1);
  stateMask |= isWalking | isStopping;
  phaseStep(phase > 0 ? 1.0f : -1.0f);
  if (!camera) return;
  float rise = currentBobbing - before;
  // Both phaseStep calls rewrite this bit, so here it tells whether the second one wrapped.
  if (stateMask & isStepping) {
    camera->transform().setLocalPosition(OriginalCameraLocalPosition);
    phase = engine::mathf::pi;
    stateMask &= ~isWalking;
    rise = currentBobbing;  // from the camera's own height
  }
  camera->transform().translate(engine::Vec3::up() * rise);
}
