// Receives the animation events of an adult's clips: footsteps, sitting down and standing up.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class AnimEvents : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> myFootStep;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> mom;
  engine::Ref<engine::SceneObject> dad;

  virtual void NpcSit() {}
  virtual void NpcStand() {}
  void playFootSound();

  static void describe(engine::TypeBuilder<AnimEvents>& t);

 protected:
  // Sets isSit on the NeighbourController of `adult`, when it has one.
  static void setSitting(engine::SceneObject* adult, bool sitting);
};
