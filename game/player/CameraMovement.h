// A follow camera that keeps the child in view around walls.
#pragma once

#include "engine/core/Engine.h"

class CameraMovement : public engine::Component {
 public:
  float smooth = 1.5f;
  engine::Ref<engine::SceneObject> player;
  engine::Vec3 relCameraPos;
  float relCameraPosMag = 0;
  engine::Vec3 newPos;

  void awake() override;
  void fixedUpdate() override;

  static void describe(engine::TypeBuilder<CameraMovement>& t);

 private:
  bool viewingPosCheck(engine::Vec3 checkPos);
};
