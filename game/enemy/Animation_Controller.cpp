/*
 * Records the requested state and passes it, or a trigger, to the animator.
 */
#include "game/enemy/Animation_Controller.h"

#include "engine/anim/Animation.h"

void Animation_Controller::ChangeAnimationState(ANIMATION_STATES newState) {
  Curr_State = newState;
  // The enum's number goes in as it is, so SIT_WORK sets 3. Without an animator only Curr_State
  // changes.
  if (animatorController) animatorController->setInteger("State", static_cast<int>(newState));
}

void Animation_Controller::SetTriggerOfAnimator(std::string triggerName) {
  if (animatorController) animatorController->setTrigger(triggerName);
}

void Animation_Controller::describe(engine::TypeBuilder<Animation_Controller>& t) {
  t.field("animatorController", &Animation_Controller::animatorController)
      .field("Curr_State", &Animation_Controller::Curr_State);
}
