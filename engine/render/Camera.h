// A view of the scene. Several cameras draw in order of depth (lowest first) into their viewport
// rectangles (normalised, origin bottom-left: a picture-in-picture is a small rect drawn after
// the full-screen one). The main camera is the active one on the object tagged "MainCamera".
#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderMath.h"

namespace engine {

enum class CameraClearFlags { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  float depth = 0;
  Rect rect{0, 0, 1, 1};
  int cullingMask = -1;  // bit n set: objects on layer n are drawn
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.1f;
  float farClipPlane = 500;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  bool seesLayer(int layer) const;
  CameraView view() const;
  // Pixels are the screen's (origin top-left); the screen is the window, or 1280x720 headless.
  ScreenRay screenPointToRay(Vec2 pixel) const;
  // x, y in pixels (origin top-left), z the distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;

  // The enabled camera on the first active object tagged "MainCamera", or null.
  static Camera* main(Engine& engine);

  static void describe(TypeBuilder<Camera>& t) {
    t.field("depth", &Camera::depth)
        .field("rect", &Camera::rect)
        .field("cullingMask", &Camera::cullingMask)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("clearFlags", &Camera::clearFlags)
        .field("backgroundColor", &Camera::backgroundColor);
  }
};

// The size of the screen the engine draws to: the window's, or 1280x720 without one.
Vec2 screenSize(const Engine& engine);

}  // namespace engine
