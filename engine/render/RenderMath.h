// Matrices and camera maths of the renderer, free of any graphics API so tests can check them.
// World space is the engine's (left-handed, Y up, +Z forward). View space keeps that handedness:
// the camera looks along +Z with +X right and +Y up, which GL's clip space also is, so the only
// conversion to GL happens here, in perspective(): depth maps [near, far] to [-1, 1].
#pragma once

#include "engine/math/Math.h"

namespace engine {

// A 4x4 matrix, column-major (m[column * 4 + row]) as GL reads it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;      // with the divide by w
  Vec3 transformDirection(Vec3 d) const;  // ignores translation

  // Translation, rotation and per-axis scale, applied scale first.
  static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
  // The world-to-view matrix of a camera at `position` with `rotation`.
  static Mat4 view(Vec3 position, Quat rotation);
  // Vertical field of view in degrees.
  static Mat4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
  // Pixels (origin top-left, y down) of a width x height target to clip space.
  static Mat4 pixelOrtho(float width, float height);
};

// A ray from a camera into the world; direction is normalised.
struct ScreenRay {
  Vec3 origin;
  Vec3 direction;
  Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

// What the camera maths needs of a camera.
struct CameraView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;      // vertical, degrees
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Rect viewport{0, 0, 1, 1};   // normalised, origin bottom-left
};

// The camera's viewport in pixels of a screen, origin bottom-left as GL wants it, clamped to the
// screen and rounded to whole pixels.
Rect viewportPixels(Rect normalised, Vec2 screen);
// The ray through a pixel (origin top-left, y down) of the screen; starts on the near plane.
ScreenRay screenPointToRay(const CameraView& camera, Vec2 pixel, Vec2 screen);
// Where a world point lands: x, y in pixels (origin top-left, y down), z its distance in front
// of the camera along its forward axis (negative behind it).
Vec3 worldToScreenPoint(const CameraView& camera, Vec3 world, Vec2 screen);

}  // namespace engine
