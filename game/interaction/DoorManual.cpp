/*
 * Runs a door from the child's approach to its tween: the trigger volume offers a HUD button,
 * InterActDoor picks opening or closing by isOpen, and both refresh the button afterwards. isOpen
 * changes as the movement starts, not when it ends, so a press in mid-swing already asks for the
 * opposite move. Apart from the main gate, opening switches the blocking collider off and closing
 * brings it back, at once for sliding doors and after the tween for hinged ones.
 */
#include "game/interaction/DoorManual.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"

using engine::Space;

// invoke and onComplete name their targets by string, and those strings match the ops given here,
// so a renamed op must be changed in both places.
void DoorManual::describe(engine::TypeBuilder<DoorManual>& t) {
  t.field("mHud", &DoorManual::mHud)
      .field("isOpen", &DoorManual::isOpen)
      .field("doorPivot", &DoorManual::doorPivot)
      .required()
      .field("doorPivot2", &DoorManual::doorPivot2)
      .field("doorCollider", &DoorManual::doorCollider)
      .field("soundObject", &DoorManual::soundObject)
      .field("key", &DoorManual::key)
      .field("isClosedDoor", &DoorManual::isClosedDoor)
      .field("isSliding", &DoorManual::isSliding)
      .field("position", &DoorManual::position)
      .field("isFridge", &DoorManual::isFridge)
      .field("isMainGate", &DoorManual::isMainGate)
      .field("isBathroom", &DoorManual::isBathroom)
      .op("InterActDoor", &DoorManual::InterActDoor)
      .op("CloseDoor", &DoorManual::CloseDoor)
      .op("DisableDoorPopUp", &DoorManual::DisableDoorPopUp)
      .op("enableDoorCollider", &DoorManual::enableDoorCollider)
      .op("ShowTutorialPanel", &DoorManual::ShowTutorialPanel);
}

void DoorManual::start() {
  // With no tagged HUD object the reference from the scene data stays, whereas soundObject below
  // is overwritten either way.
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) mHud = o->getComponent<HUD>();
  soundObject = engine().findObjectOfType<SoundManager>();
}

// ---------------------------------------------------------------------------------------------
// The child at the door


void DoorManual::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  if (Constant::tutorialLevel()) {
    // The tutorial turns the child to the door, shows how to open it, and the volume is done.
    engine::SceneObject& child = other.gameObject();
    // Level with the eyes: the door's own point is on the floor at its foot.
    engine::Vec3 toDoor = transform().position() - child.transform().position();
    // Leaves a pure turn about the vertical: from (0, 1.6, 0) to a door at (2, 0, 3) the direction
    // is (2, 0, 3), not (2, -1.6, 3).
    toDoor.y = 0;
    engine::tweens(engine()).rotate(child, engine::Quat::lookRotation(toDoor), 1);
    // The delay equals the length of the turn, so the panel comes up as the child faces the door.
    invoke("ShowTutorialPanel", 1);
    if (auto* volume = getComponent<engine::Collider>()) volume->setEnabled(false);
  }
  // Tested after the tutorial block, so a key door in the tutorial level still turns the child and
  // shows the panel.
  if (key || !mHud) return;
  if (isOpen) mHud->showDoorCloseButton(this);
  else mHud->showDoorOpenButton(this);
}

void DoorManual::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && mHud) mHud->hideDoorButton(this);
}

// Calls the virtual OpenDoor, so a fridge shows its cake on this path too.
void DoorManual::InterActDoor() {
  if (!isOpen) OpenDoor(false);
  else CloseDoor();
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void DoorManual::OpenDoor(bool openedWithKey) {
  // Checked ahead of any change, so a refused attempt leaves isOpen, the collider and the button
  // as they were. A key opening is refused here as well.
  if (isClosedDoor) {
    if (mHud) mHud->ShowDoorlockPopUp();
    invoke("DisableDoorPopUp", kLockPopUpSeconds);
    return;
  }
  if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::OPEN_DOOR);
  isOpen = true;
  if (Constant::tutorialLevel()) {
    PreferenceManager::setDoorUnlockTutorial(1);
    if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
      if (auto* walk = child->getComponent<Controller3DExample>()) walk->movementSpeed = 3;
  }
  // An open leaf blocks nobody (it stands against the wall); closing switches the collider on
  // again. The main gate's closing leaves its collider alone, so the gate keeps it throughout.
  if (!isMainGate && doorCollider) doorCollider->setEnabled(false);
  engine::Tweens& tw = engine::tweens(engine());
  // isFridge takes precedence over isSliding, and isSliding over isMainGate. The fridge turns
  // doorPivot alone.
  if (isFridge) {
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, -90}, kSwingSeconds, Space::Local);
  } else if (isSliding) {
    // Targets are local positions with the shut leaves at zero, so they end at x = -1.3 and x =
    // 1.3, 2.6 units further apart.
    if (doorPivot2) tw.move(*doorPivot2, {-kSlideOffset, 0, 0}, kSwingSeconds, Space::Local);
    if (doorPivot) tw.move(*doorPivot, {kSlideOffset, 0, 0}, kSwingSeconds, Space::Local);
  } else {
    float seconds = isMainGate ? kMainGateSeconds : kSwingSeconds;
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, 90}, seconds, Space::Local);
    if (doorPivot2) tw.rotate(*doorPivot2, engine::Vec3{0, 0, -90}, seconds, Space::Local);
  }
  if (!mHud) return;
  mHud->hideDoorButton(this);
  // A key opening offers no close button, in keeping with onTriggerEnter, which shows none for key
  // doors.
  if (!openedWithKey) mHud->showDoorCloseButton(this);
}

void DoorManual::CloseDoor() {
  if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::CLOSE_DOOR);
  isOpen = false;
  engine::Tweens& tw = engine::tweens(engine());
  // The fridge needs no branch of its own: its shut pose is zero rotation like a hinged leaf's, so
  // the last branch turns it from -90 back to 0.
  if (isSliding) {
    if (doorPivot2) tw.move(*doorPivot2, {0, 0, 0}, kSwingSeconds, Space::Local);
    if (doorPivot) tw.move(*doorPivot, {0, 0, 0}, kSwingSeconds, Space::Local);
    enableDoorCollider();
  } else if (isMainGate) {
    if (doorPivot) tw.rotate(*doorPivot, engine::Vec3{0, 0, 0}, kMainGateSeconds, Space::Local);
    if (doorPivot2) tw.rotate(*doorPivot2, engine::Vec3{0, 0, 0}, kMainGateSeconds, Space::Local);
  } else {
    // The leaf's own CallbackDoor gives the blocking collider back once the door is shut.
    if (doorPivot)
      tw.rotate(*doorPivot, engine::Vec3{0, 0, 0}, kSwingSeconds, Space::Local).onComplete("enableDoorCollider");
    if (doorPivot2) tw.rotate(*doorPivot2, engine::Vec3{0, 0, 0}, kSwingSeconds, Space::Local);
  }
  if (!mHud) return;
  mHud->hideDoorButton(this);
  mHud->showDoorOpenButton(this);
}

// Turns the caller's pivot about y, where OpenDoor turns doorPivot about z. Sound, collider and
// HUD stay untouched, but isOpen is set, so the next InterActDoor closes the door.
void DoorManual::DoorTutorialOpen(engine::SceneObject& pivot) {
  isOpen = true;
  engine::tweens(engine()).rotate(pivot, engine::Vec3{0, 90, 0}, kSwingSeconds, Space::Local);
}

void DoorManual::DisableDoorPopUp() {
  if (mHud) mHud->HideDoorlockrPopUp();
}

void DoorManual::enableDoorCollider() {
  if (doorCollider) doorCollider->setEnabled(true);
}

void DoorManual::ShowTutorialPanel() {
  if (mHud) mHud->showDoorOpenTutorial();
}

// ---------------------------------------------------------------------------------------------

void OpenFridge::describe(engine::TypeBuilder<OpenFridge>& t) {
  t.base<DoorManual>().field("cake", &OpenFridge::cake);
}

// The cake comes on before the base starts the tween, so it is there as the door begins to turn.
// CloseDoor leaves it active.
void OpenFridge::OpenDoor(bool openedWithKey) {
  if (cake) cake->setActive(true);
  DoorManual::OpenDoor(openedWithKey);
}
