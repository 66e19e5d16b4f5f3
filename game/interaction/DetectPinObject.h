// The trial pin prank: a pin (tagged "pinObject") brought into the volume shows the trial HUD's
// interaction button, taking it out hides it again; placing the pin switches the volume off. The
// button is the child's to press where the pin lies: it goes while the child is out of the
// volume, and comes back as the child steps in again.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TestHud;

class DetectPinObject : public engine::Component {
 public:
  engine::Ref<TestHud> HudObject;  // found at start (tag "HUD")
  engine::Ref<engine::SceneObject> pinObject;
  engine::Vec3 pinObjectPosition;  // where the pin was when it came in

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void PlacePinObject() { gameObject().setActive(false); }
  void onDisable() override;

  static void describe(engine::TypeBuilder<DetectPinObject>& t);

 private:
  void offerButton(bool shown);
  int pinsInside_ = 0;
};
