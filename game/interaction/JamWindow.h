// A jammed window: with the object it needs in the inventory, the use button forces its two
// leaves open, with their creak, its volume goes and what the window kept hidden appears.
// Without that object nothing happens and the button stays.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class JamWindow : public Interactable {
 public:
  engine::Ref<engine::SceneObject> doorleft;  // turned to (0, 0, -90)
  engine::Ref<engine::SceneObject> doorRigh;  // turned to (0, 0, 90)
  int DependencyObjectId = 0;
  engine::Ref<engine::SceneObject> hiddenObject;
  engine::Ref<engine::AudioSource> openWindowSound;

  JamWindow() {
    waitTimeForLevelComplete = 2;
    shouldUpdateHint = true;
  }
  void start() override;
  void onCollection() override;
  void openWindow();

  static void describe(engine::TypeBuilder<JamWindow>& t);
};
