// A win volume that completes the level the moment the child reaches it; it then switches its own
// volume off and, when set, shows a flash of the camera a second later.
#pragma once

#include "engine/core/Engine.h"

class CheckPoint : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> flashCam;  // may be empty

  void ShowFlash();
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CheckPoint>& t);
};
