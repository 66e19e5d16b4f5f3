// A highlight that walks along a trail of footprints on the floor, one footprint every 0.2 s, and
// starts over at the first: it shows the child the way.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

class FootprintsBlinking : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.2f;

  std::vector<engine::Ref<engine::SceneObject>> footprints;  // in walking order
  engine::Ref<engine::SceneObject> highlightedFootstep;

  void onEnable() override;

  static void describe(engine::TypeBuilder<FootprintsBlinking>& t);

 private:
  engine::Routine walk();
};
