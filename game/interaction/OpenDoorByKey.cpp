/*
 * Joins a key, a door and the HUD's unlock button. The door has to touch the lock's volume first,
 * since the button is offered only once doorObject is set. OpenDoor() then decides between a
 * locked door, a missing key and a real opening, and reports success only for the last. Sounds and
 * the closing of the pop-up are delayed calls by registered name.
 */
#include "game/interaction/OpenDoorByKey.h"

#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"

void OpenDoorByKey::describe(engine::TypeBuilder<OpenDoorByKey>& t) {
  t.field("doorObject", &OpenDoorByKey::doorObject)
      .field("KeyID", &OpenDoorByKey::KeyID)
      .field("gameManager", &OpenDoorByKey::gameManager)
      .field("soundObject", &OpenDoorByKey::soundObject)
      .field("keys", &OpenDoorByKey::keys)
      .field("Hud", &OpenDoorByKey::Hud)
      .op("HideUnlockPopup", &OpenDoorByKey::HideUnlockPopup)
      .op("PlaySoundDoorOpen", &OpenDoorByKey::PlaySoundDoorOpen);
}

namespace {
// Hud holds the scene object, so the component is looked up at each use; an empty reference or an
// object without a HUD gives null.
HUD* hudOf(const engine::Ref<engine::SceneObject>& o) { return o ? o->getComponent<HUD>() : nullptr; }
}  // namespace

void OpenDoorByKey::start() {
  engine::Engine& e = engine();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  soundObject = e.findObjectOfType<SoundManager>();
  Hud = e.findWithTag(Constant::TAG::HUD);
  if (!keys.empty()) {
    auto& place = keys[static_cast<std::size_t>(e.random().range(0, static_cast<int>(keys.size())))];
    // Only the chosen place is switched on and the others are not switched off here, so the places
    // must start inactive for the key to show in just one.
    if (place) place->setActive(true);
  }
}

void OpenDoorByKey::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& entering = other.gameObject();
  if (entering.compareTag(Constant::TAG::DOOR)) {
    engine().log().write("ogff");
    // A later door entering the volume replaces the earlier one.
    doorObject = &entering;
    // The door's own volume stops offering buttons: this lock opens it.
    if (auto* volume = entering.getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  }
  // A lock without key places never offers its button, and neither does one whose door has no
  // DoorManual.
  if (entering.compareTag(Constant::TAG::PLAYER_CAM) && doorObject && doorObject->getComponent<DoorManual>() &&
      !keys.empty())
    if (HUD* hud = hudOf(Hud)) hud->EnableUnlockKeyBtn(this);
}

void OpenDoorByKey::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || keys.empty()) return;
  if (HUD* hud = hudOf(Hud)) hud->DisableUnlockKeyBtn(this);
  // The pop-up outlasts the child's stay by 2 s, while the button goes at once.
  invoke("HideUnlockPopup", kPopUpSeconds);
}

bool OpenDoorByKey::OpenDoor() {
  DoorManual* door = doorObject ? doorObject->getComponent<DoorManual>() : nullptr;
  if (!door) {
    engine().log().write("OpenDoorByKey on " + gameObject().name() + ": no door overlaps the lock");
    return false;
  }
  // Tested before the key, so holding the right key makes no difference for a door in this state.
  if (door->isClosedDoor) {
    // A locked door stays shut even with the key: it shows its pop-up, the unlock button stays.
    door->OpenDoor(true);
    return false;
  }
  // A missing manager counts as not having the key. The key is only looked up, not taken out of
  // the inventory here.
  if (!gameManager || !gameManager->hasKey(KeyID)) {
    if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::DOOR_LOCK);
    return false;
  }
  if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::UNLOCKING_WITH_KEY);
  // The door is told to open right away below; only its sound waits 2 s, leaving room for the
  // unlocking sound.
  invoke("PlaySoundDoorOpen", kDoorOpenSoundDelay);
  door->OpenDoor(true);
  return true;
}

void OpenDoorByKey::HideUnlockPopup() {
  if (HUD* hud = hudOf(Hud)) hud->HideDoorUnlockrPopUp();
}

void OpenDoorByKey::PlaySoundDoorOpen() {
  if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::DOOR_OPEN);
}
