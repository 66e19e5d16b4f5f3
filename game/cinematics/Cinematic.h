// A level's opening shot: the HUD goes away and, a second later, the shot's camera comes on.
#pragma once

#include "engine/core/Component.h"

class Cinematic : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> cam;

  void EnableCam();
  void start() override;
  static void describe(engine::TypeBuilder<Cinematic>& t);
};
