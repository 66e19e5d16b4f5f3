// A cage with an animal in it: used, its door (mObject) swings open and the animal inside can be
// reached (catCollider, off until then). The door sound plays the first time only; the use
// button stays.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/interaction/Interactable.h"

class OpenCage : public Interactable {
 public:
  engine::Ref<engine::AudioSource> cageOpen;
  engine::Ref<engine::Collider> catCollider;
  bool once = false;  // the door sound has played

  void start() override;
  void onCollection() override;

  static void describe(engine::TypeBuilder<OpenCage>& t);
};
