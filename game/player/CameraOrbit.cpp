/*
 * Places the camera on a sphere around the target from a yaw, a pitch and a distance. start()
 * takes the angles from the camera's present pose; lateUpdate then changes them by dragging or,
 * when the movement axes are in use instead, eases the yaw toward the target's.
 */
#include "game/player/CameraOrbit.h"

#include <cmath>

#include "engine/input/Input.h"

void CameraOrbit::describe(engine::TypeBuilder<CameraOrbit>& t) {
  t.field("target", &CameraOrbit::target)
      .field("targetHeight", &CameraOrbit::targetHeight)
      .field("distance", &CameraOrbit::distance)
      .field("maxDistance", &CameraOrbit::maxDistance)
      .field("minDistance", &CameraOrbit::minDistance)
      .field("xSpeed", &CameraOrbit::xSpeed)
      .field("ySpeed", &CameraOrbit::ySpeed)
      .field("yMinLimit", &CameraOrbit::yMinLimit)
      .field("yMaxLimit", &CameraOrbit::yMaxLimit)
      .field("zoomRate", &CameraOrbit::zoomRate)
      .field("rotationDampening", &CameraOrbit::rotationDampening)
      .field("zoomDampening", &CameraOrbit::zoomDampening);
}

// Wraps by one turn at most, then clamps: with limits -80 and 80, 370 becomes 10 and -370 becomes
// -10.
float CameraOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return engine::mathf::clamp(angle, min, max);
}

void CameraOrbit::start() {
  engine::Vec3 euler = transform().eulerAngles();
  xDeg = euler.y;
  yDeg = euler.x;
  // With distance inside its limits, equal values mean no zoom drift on the first frame.
  currentDistance = desiredDistance = correctedDistance = distance;
}

void CameraOrbit::lateUpdate() {
  if (!target) return;
  const engine::Input* input = engine().service<engine::Input>();
  float dt = time().deltaTime;
  if (input && input->pointerHeld()) {
    // Leaves the whole method, so a press on the UI neither turns the camera nor moves it along
    // with the target.
    if (input->isPointerOverUi()) return;
    xDeg += input->getAxis("Mouse X") * xSpeed * 0.02f;
    yDeg -= input->getAxis("Mouse Y") * ySpeed * 0.02f;
  } else if (input && (input->getAxis("Vertical") != 0 || input->getAxis("Horizontal") != 0)) {
    xDeg = engine::mathf::lerpAngle(transform().eulerAngles().y, target->transform().eulerAngles().y,
                                    rotationDampening * dt);
  }
  yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  engine::Quat rotation = engine::Quat::euler(yDeg, xDeg, 0);
  float scroll = input ? input->getAxis("Mouse ScrollWheel") : 0;
  // The step grows with the distance: at 10, a scroll of 0.1 over 0.02 s with rate 40 takes off
  // 0.8; at 5 it takes off 0.4.
  desiredDistance -= scroll * dt * static_cast<float>(zoomRate) * std::fabs(desiredDistance);
  desiredDistance = engine::mathf::clamp(desiredDistance, minDistance, maxDistance);
  correctedDistance = desiredDistance;
  currentDistance = engine::mathf::clamp(engine::mathf::lerp(currentDistance, correctedDistance, dt * zoomDampening),
                                         minDistance, maxDistance);
  // Steps back from the target along the view direction, then up by targetHeight.
  engine::Vec3 position = target->transform().position() -
                          (rotation * engine::Vec3::forward() * currentDistance + engine::Vec3{0, -targetHeight, 0});
  transform().setPositionAndRotation(position, rotation);
}
