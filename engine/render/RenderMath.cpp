/*
 * Implements the matrices that take points from object to world, view and clip space, and the
 * conversions between screen pixels and world rays or points. Viewport rectangles count y from the
 * bottom while pixel positions count it from the top, so the two conversion functions flip y
 * against the screen height. Both use viewportPixels and halfExtents, which keeps them inverse to
 * each other.
 */
#include "engine/render/RenderMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Applies o first and then this matrix, so a chain reads right to left.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // A w of 0 has no finite point, so the coordinates are returned undivided.
  return w != 0 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}

Vec3 Mat4::transformDirection(Vec3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z, at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale) {
  Vec3 axes[3] = {rotation * Vec3::right() * scale.x, rotation * Vec3::up() * scale.y,
                  rotation * Vec3::forward() * scale.z};
  Mat4 r;
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) r.at(row, c) = axes[c][row];
  r.at(0, 3) = position.x;
  r.at(1, 3) = position.y;
  r.at(2, 3) = position.z;
  return r;
}

Mat4 Mat4::view(Vec3 position, Quat rotation) {
  // The inverse of a rigid pose: transposed rotation, then the rotated negative position.
  Vec3 axes[3] = {rotation * Vec3::right(), rotation * Vec3::up(), rotation * Vec3::forward()};
  Mat4 r;
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 3; ++c) r.at(row, c) = axes[row][c];
    r.at(row, 3) = -Vec3::dot(axes[row], position);
  }
  return r;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  float f = 1.0f / std::tan(fovYDegrees * mathf::deg2rad * 0.5f);
  Mat4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // With near 1 and far 3 these two terms are 2 and -3: depth 1 gives (2 - 3) / 1 = -1 and depth 3
  // gives (6 - 3) / 3 = 1.
  r.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
  r.at(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
  // Copies view depth into w, which the later divide uses to shrink distant things. The 1 that the
  // identity leaves in the corner must be cleared, or w would be depth + 1.
  r.at(3, 2) = 1;
  r.at(3, 3) = 0;
  return r;
}

Mat4 Mat4::pixelOrtho(float width, float height) {
  Mat4 r;
  r.at(0, 0) = 2.0f / width;
  r.at(1, 1) = -2.0f / height;
  r.at(0, 3) = -1;
  r.at(1, 3) = 1;
  return r;
}

Rect viewportPixels(Rect n, Vec2 screen) {
  // Edges are rounded rather than sizes, so adjoining viewports meet without a gap: halves of a
  // 101-pixel screen become 0 to 51 and 51 to 101.
  float x0 = std::round(mathf::clamp01(n.x) * screen.x);
  float y0 = std::round(mathf::clamp01(n.y) * screen.y);
  float x1 = std::round(mathf::clamp01(n.x + n.width) * screen.x);
  float y1 = std::round(mathf::clamp01(n.y + n.height) * screen.y);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {
// Tangents of the half angles of the view: how far x and y reach at a distance of one.
Vec2 halfExtents(const CameraView& c, Rect pixels) {
  float ty = std::tan(c.fieldOfView * mathf::deg2rad * 0.5f);
  float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
  return {ty * aspect, ty};
}
}  // namespace

ScreenRay screenPointToRay(const CameraView& c, Vec2 pixel, Vec2 screen) {
  Rect vp = viewportPixels(c.viewport, screen);
  Vec2 h = halfExtents(c, vp);
  float yUp = screen.y - pixel.y;  // pixels from the bottom
  float nx = vp.width > 0 ? (pixel.x - vp.x) / vp.width * 2 - 1 : 0;
  float ny = vp.height > 0 ? (yUp - vp.y) / vp.height * 2 - 1 : 0;
  // With z = 1, scaling by nearPlane lands exactly on the near plane, even off centre. The
  // normalised direction would fall short of it there.
  Vec3 local{nx * h.x, ny * h.y, 1};
  Vec3 direction = (c.rotation * local).normalized();
  Vec3 origin = c.position + c.rotation * (local * c.nearPlane);
  return {origin, direction};
}

Vec3 worldToScreenPoint(const CameraView& c, Vec3 world, Vec2 screen) {
  Rect vp = viewportPixels(c.viewport, screen);
  Vec2 h = halfExtents(c, vp);
  Vec3 local = c.rotation.inverse() * (world - c.position);
  // A point level with the camera would divide by almost zero, so it reports the viewport's
  // centre. Points behind still get x and y, but mirrored, so callers must check the sign of z.
  if (std::fabs(local.z) < mathf::epsilon) return {vp.x + vp.width * 0.5f, screen.y - (vp.y + vp.height * 0.5f), local.z};
  float nx = local.x / (local.z * h.x);
  float ny = local.y / (local.z * h.y);
  float px = vp.x + (nx + 1) * 0.5f * vp.width;
  float pyUp = vp.y + (ny + 1) * 0.5f * vp.height;
  return {px, screen.y - pyUp, local.z};
}

}  // namespace engine
