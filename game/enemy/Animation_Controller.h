// The one writer of a secondary character's "State" animation parameter.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/enemy/ANIMATION_STATES.h"

namespace engine {
class Animator;
}

class Animation_Controller : public engine::Component {
 public:
  engine::Ref<engine::Animator> animatorController;
  // The last state requested, not read back from the animator; assigning it directly does not
  // change the animation.
  ANIMATION_STATES Curr_State = ANIMATION_STATES::IDLE;

  void ChangeAnimationState(ANIMATION_STATES newState);
  // Fires a one-off trigger and leaves Curr_State as it was.
  void SetTriggerOfAnimator(std::string triggerName);

  static void describe(engine::TypeBuilder<Animation_Controller>& t);
};
