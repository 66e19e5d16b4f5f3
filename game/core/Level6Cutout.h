// Level 6's opening cut-out: the HUD is hidden while the cut-out shows, then part 1 gives way to
// part 2, the canvas goes, and the hint bar and the HUD's second element come back.
#pragma once

#include "engine/core/Engine.h"

class HUD;

class Level6Cutout : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> part1;
  engine::Ref<engine::SceneObject> part2;
  engine::Ref<engine::SceneObject> canvas;
  float cutOutTime = 2;

  void EndCutout();
  void start() override;

  static void describe(engine::TypeBuilder<Level6Cutout>& t);

 private:
  HUD* hud();
};
