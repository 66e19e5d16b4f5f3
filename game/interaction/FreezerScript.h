// The freezer: the use button lifts its lid and what lies inside rises into view; the find wins
// the level 5 s later.
#pragma once

#include "game/interaction/Interactable.h"

class FreezerScript : public Interactable {
 public:
  engine::Ref<engine::SceneObject> pics;  // what lies inside, raised to (0, 1.6, 0)
  engine::Ref<engine::SceneObject> door;  // the lid, turned to (-90, 0, 0)

  FreezerScript() {
    waitTimeForLevelComplete = 2;
    shouldUpdateHint = true;
  }
  void start() override;
  void onCollection() override;
  void showPics();
  void LevelComplete();

  static void describe(engine::TypeBuilder<FreezerScript>& t);
};
