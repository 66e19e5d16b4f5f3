// Level 2's opening: the child's view follows Mom while the controls are off, and when she
// walks into this volume the view turns back, and three seconds later the controls return.
// The view that turns is the child's camera rig (tagged "PlayerCam"): its local rotation (0, 0, 0)
// looks straight ahead of the child, so the turn back ends where the child faces.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

class HUD;

class Level2PlayerActivate : public engine::Component {
 public:
  static constexpr float kControlsBackSeconds = 3;
  static constexpr float kTurnBackSpeed = 18;

  engine::Ref<engine::SceneObject> footsteps;  // shown when the controls return
  engine::Ref<HUD> hud;                        // found when started
  engine::Ref<engine::SceneObject> mom;        // the object tagged "MomHead"

 private:
  engine::SceneObject* view();
  // The views the HUD's freeze switches off (the picture-in-picture's): back with the controls.
  std::vector<engine::Ref<engine::SceneObject>> otherCameras_;
 public:

  void ActivatePlayer();
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<Level2PlayerActivate>& t);
};
