/*
 * Both components do their work in onEnable, so being switched on is the trigger. EnableRose
 * merely enables the other component, whose own onEnable then runs the hand-over and queues the
 * thanks.
 */
#include "game/interaction/Rose.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/enemy/Animation_Controller.h"

void GiveRose::onEnable() {
  if (Rose) Rose->setActive(true);
  // The controller is looked up on this component's own object, so GiveRose has to sit on the
  // character that takes the rose.
  if (auto* anim = getComponent<Animation_Controller>()) anim->ChangeAnimationState(ANIMATION_STATES::Take_Flower);
  invoke("DialogueAssistant", THANKS_DELAY);
}

void GiveRose::DialogueAssistant() {
  if (thankYouVoice) thankYouVoice->play();
}

void GiveRose::describe(engine::TypeBuilder<GiveRose>& t) {
  t.field("Rose", &GiveRose::Rose)
      .field("thankYouVoice", &GiveRose::thankYouVoice)
      .op("DialogueAssistant", &GiveRose::DialogueAssistant);
}

void EnableRose::onEnable() {
  if (engine::SceneObject* assistant = engine().findWithTag(ASSISTANT_TAG))
    if (auto* give = assistant->getComponent<GiveRose>()) give->setEnabled(true);
}
