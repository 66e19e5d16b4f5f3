// The lock beside a key door. It finds its door when the door's volume (tag "Door") overlaps
// its own, takes the buttons away from the door, and offers the HUD's unlock button while the
// child stands in its volume. The unlock opens the door only when the key inventory holds the
// lock's KeyID, that is after the key (a collectable whose ObjectID is KeyID) was collected.
// The key lies in one of `keys`, chosen at random when the level starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class GameManagerScript;
class SoundManager;

class OpenDoorByKey : public engine::Component {
 public:
  static constexpr float kDoorOpenSoundDelay = 2;
  static constexpr float kPopUpSeconds = 2;

  engine::Ref<engine::SceneObject> doorObject;  // the door found by its volume
  int KeyID = 0;
  engine::Ref<GameManagerScript> gameManager;   // found at start (tag "Manager")
  engine::Ref<SoundManager> soundObject;        // found at start
  std::vector<engine::Ref<engine::SceneObject>> keys;  // the places where the key may lie
  engine::Ref<engine::SceneObject> Hud;         // found at start (tag "HUD")

  // Opens the door when the key is held; false (and the lock sound) when it is not.
  bool OpenDoor();
  void HideUnlockPopup();
  void PlaySoundDoorOpen();

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<OpenDoorByKey>& t);
};
