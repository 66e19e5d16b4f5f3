// The safe spot at the end of a race: tells whether the child's camera rig stands in it, and wins
// the level when the child arrives after the burger has been taken.
#pragma once

#include "engine/core/Component.h"

class CheckPlayer : public engine::Component {
 public:
  bool IsPlayer = true;
  engine::Ref<engine::SceneObject> burger;  // may be absent

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CheckPlayer>& t);
};
