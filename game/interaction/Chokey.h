// A drawer chest or cupboard that swings open at the use button, with its creak; where it holds
// the pictures (targetChokey) they come into view. Opening it wins nothing: the level goes on.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class Chokey : public Interactable {
 public:
  engine::Ref<engine::SceneObject> pics;
  engine::Ref<engine::SceneObject> door;
  bool targetChokey = false;
  engine::Ref<engine::AudioSource> chokeySound;

  void start() override;
  void onCollection() override;
  void showPics();
  void LevelComplete();

  static void describe(engine::TypeBuilder<Chokey>& t);
};
