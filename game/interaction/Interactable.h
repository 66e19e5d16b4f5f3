// Base of everything the child can use in a level: a mission object to pick up, a spot where a
// prank is placed, a box to open. While the child's camera body ("PlayerCam") stands in the
// object's trigger volume the shared use button is shown and wired to this object's
// onCollection; pressing it performs the object's action. The base action collects a mission
// object: its id goes into the key inventory, it flies towards the child and disappears, the
// hint bar moves on and, where collecting wins the level, the win screen follows.
//
// Several objects may share one use button: each adds its own onCollection listener when the
// child walks in and removes it when the child walks out, so a press runs only the action of
// the object the child stands in. Derived classes override onCollection (the listener calls the
// override) and the trigger handlers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"

namespace engine {
class Collider;
}
class GameManagerScript;
class HintManager;
class HUD;
class SoundManager;

class Interactable : public engine::Component {
 public:
  int ObjectID = 0;                      // identity in the key inventory, added on collection
  float waitTimeForLevelComplete = 2;    // seconds from the end of the flight to the level win
  bool shouldUpdateHint = true;          // move the hint bar on when collected
  bool showLevelComplete = false;        // collecting this object wins the level
  engine::Ref<GameManagerScript> gameManager;  // found at start (tag "Manager")
  engine::Ref<engine::SceneObject> interactionBtn;  // the use button, maybe shared
  engine::Ref<engine::SceneObject> playerCam;       // the camera body that walked in
  engine::Ref<engine::SceneObject> mObject;         // the visible object that flies away
  engine::Ref<engine::SceneObject> collectCanvas;   // tutorial prompt beside the use button
  engine::Ref<SoundManager> soundObject;            // found at start
  engine::Ref<engine::Collider> objCol;             // switched off when the flight begins
  engine::Ref<HUD> mHud;                            // found at start (tag "HUD")
  engine::Ref<HintManager> mHint;                   // found at start (tag "Hint")
  engine::Ref<engine::SceneObject> targetBtn;
  engine::Ref<engine::SceneObject> HighlightedAnimation;
  engine::Ref<engine::SceneObject> player;          // found at start (tag "PlayerCam")
  engine::Ref<engine::SceneObject> imageObj;        // icon turned opaque white on collection
  engine::Ref<engine::SceneObject> relatedParticle; // marks the object; off after collection
  engine::Ref<engine::SceneObject> targetParticle;  // marks where it is used; on after collection

  // 0 at the start of a level, 1 once anything has been collected.
  static inline int collectableValue = 0;
  // Raised by whoever swaps the collected-object icons; icons subscribe while enabled.
  static inline BasicCallBack spriteChange;

  // The use action.
  virtual void onCollection();
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // The pick-up flight and its end steps.
  engine::Routine CollectObject(engine::Ref<engine::SceneObject> collectObj);
  // Level 1: turns the child's view towards the next room after the pick-up.
  void RotateObject();

  void start() override;

  static void describe(engine::TypeBuilder<Interactable>& t);
  static void resetStatics() {
    collectableValue = 0;
    spriteChange.clear();
  }

 protected:
  // Show the use button wired to this object / take this object's listener off it again.
  void showUseButton();
  void hideUseButton();
  // The key-tutorial prompt is shown until the key tutorial has been done.
  static bool keyTutorialPending();
  // After the flight: the particles swap, the collecting sound, and the win where it wins.
  void endCollection();
};
