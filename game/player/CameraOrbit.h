// An orbit camera around a target: drag to circle it, the wheel to zoom.
#pragma once

#include "engine/core/Engine.h"

// Keeps yaw and pitch in xDeg and yDeg between frames, while currentDistance trails
// desiredDistance, so turning by drag is immediate and zooming is smoothed.
class CameraOrbit : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  float targetHeight = 1.7f;
  float distance = 10;
  float maxDistance = 20;
  float minDistance = 0.6f;
  float xSpeed = 200;
  float ySpeed = 200;
  // In degrees; staying short of 90 keeps the camera from tipping over the target's top or bottom.
  int yMinLimit = -80;
  int yMaxLimit = 80;
  int zoomRate = 40;
  float rotationDampening = 3;
  float zoomDampening = 5;
  float xDeg = 0;
  float yDeg = 0;
  float currentDistance = 0;
  float desiredDistance = 0;
  float correctedDistance = 0;

  static float ClampAngle(float angle, float min, float max);

  void start() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<CameraOrbit>& t);
};
