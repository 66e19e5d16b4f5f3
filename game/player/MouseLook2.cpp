/*
 * Turns pointer drags into rotation of the object it sits on. start takes the look settings from
 * PreferenceManager, and update reloads them when the settings revision differs from the one last
 * read. The axes value decides whether a drag turns the object, tilts it or does both.
 */
#include "game/player/MouseLook2.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/core/PreferenceManager.h"

void MouseLook2::describe(engine::TypeBuilder<MouseLook2>& t) {
  t.field("axes", &MouseLook2::axes)
      .field("sensitivityX", &MouseLook2::sensitivityX)
      .field("sensitivityY", &MouseLook2::sensitivityY)
      .field("minimumX", &MouseLook2::minimumX)
      .field("maximumX", &MouseLook2::maximumX)
      .field("minimumY", &MouseLook2::minimumY)
      .field("maximumY", &MouseLook2::maximumY)
      .field("rotationY", &MouseLook2::rotationY);
}

void MouseLook2::start() {
  if (auto* body = getComponent<engine::Rigidbody>()) body->freezeRotation = true;
  readSettings();
}

void MouseLook2::readSettings() {
  // A setting of 150 percent gives a factor of 1.5.
  settingsScale_ = static_cast<float>(PreferenceManager::getLookSensitivity()) / 100.0f;
  settingsInvert_ = PreferenceManager::getInvertY() ? -1.0f : 1.0f;
  settingsRevision_ = PreferenceManager::settingsRevision;
}

void MouseLook2::update() {
  if (settingsRevision_ != PreferenceManager::settingsRevision) readSettings();  // changed on the pause card
  const engine::Input* input = engine().service<engine::Input>();
  if (!input || !input->pointerHeld() || input->isPointerOverUi()) return;
  float mouseX = input->getAxis("Mouse X") * settingsScale_;
  float mouseY = input->getAxis("Mouse Y") * settingsScale_ * settingsInvert_;
  engine::Transform& t = transform();
  if (axes == RotationAxes::MouseX) {
    t.rotate({0, mouseX * sensitivityX, 0});
    return;
  }
  // Pitch is accumulated in rotationY, not read back from the transform, so the clamp works on a
  // steady signed value: 58 plus 5 stops at 60 and gives an x angle of -60.
  rotationY = engine::mathf::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
  float yaw = t.localEulerAngles().y;
  if (axes == RotationAxes::MouseXAndY) yaw += mouseX * sensitivityX;
  t.setLocalEulerAngles({-rotationY, yaw, 0});
}
