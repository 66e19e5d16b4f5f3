// A side table whose drawer door swings open on use; with `targetChokey` it shows the pictures
// kept inside (`pics`, which the child may then take). Opening it wins nothing by itself.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class sideTable : public Interactable {
 public:
  engine::Ref<engine::SceneObject> pics;  // what lies inside, shown when the door opens
  engine::Ref<engine::SceneObject> door;  // the drawer door, turned to (0, 90, 0)
  bool targetChokey = false;              // the pictures are in this one
  engine::Ref<engine::AudioSource> chokeySound;

  void start() override;
  void onCollection() override;
  void showPics();
  void LevelComplete();

  static void describe(engine::TypeBuilder<sideTable>& t);
};
