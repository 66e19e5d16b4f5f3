// A call that fetches an adult: its progress bar fills in steps of a tenth every 0.1 s; when full,
// the hint bar moves on, `redirect` comes on and this piece switches itself off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class CallBoss : public engine::Component {
 public:
  static constexpr float STEP = 0.1f;
  engine::Ref<engine::SceneObject> redirect;
  engine::Ref<engine::Image> bar;

  engine::Routine FillBar();
  void Redirect();
  void onEnable() override { startRoutine(FillBar()); }

  static void describe(engine::TypeBuilder<CallBoss>& t);
};
