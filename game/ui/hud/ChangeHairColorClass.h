// The hair-dye prank's volume: an adult walking in once the dye is in the bottle stops, its hair
// changes colour (ChangeColor), its line plays, and its own picture-in-picture camera is switched
// off for 2 s before it runs, alarmed, to `target`.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"

class ChangeHairColorClass : public engine::Component {
 public:
  static constexpr float CAMERA_OFF_SECONDS = 2;
  static constexpr float RUN_SPEED = 5;
  static inline BasicCallBack ChangeColor;

  engine::Ref<engine::SceneObject> target;  // where the adult runs after the prank
  engine::Ref<engine::AudioSource> ladyDialogue;

  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<ChangeHairColorClass>& t) {
    t.field("target", &ChangeHairColorClass::target).field("ladyDialogue", &ChangeHairColorClass::ladyDialogue);
  }
  static void resetStatics() { ChangeColor.clear(); }

 private:
  engine::Routine afterDye(engine::Ref<engine::SceneObject> adult);
};
