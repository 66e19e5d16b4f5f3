// An adult's entrance before the level: the real adults wait off stage while the scene's own adult
// walks in, the child held and the play controls away; then the level's adults take their places
// and start their rounds, and the controls, the hint bar and the pause button come back.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class StartCinematicTime : public engine::Component {
 public:
  float time = 5;
  std::vector<engine::Ref<engine::SceneObject>> enenmies;
  engine::Ref<engine::SceneObject> mom;

  void EnableMom();
  void CloseCin();
  void start() override;
  static void describe(engine::TypeBuilder<StartCinematicTime>& t);
};
