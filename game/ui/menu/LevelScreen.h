// A level button's lock picture and "play next" marker, set from the saved unlock index each
// time the button is shown. A level the current episode has not built yet shows the lock and
// takes no presses.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class LevelScreen : public engine::Component {
 public:
  int index = 1;
  engine::Ref<engine::SceneObject> LockedObj, unLockObj;

  void onEnable() override;
  static void describe(engine::TypeBuilder<LevelScreen>& t);
};
