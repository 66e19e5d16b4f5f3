#include "engine/math/Math.h"

#include <algorithm>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Scalars

namespace mathf {

float wrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a <= -180.0f) a += 360.0f;
  if (a > 180.0f) a -= 360.0f;
  return a;
}

float deltaAngle(float a, float b) { return wrapAngle(b - a); }

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace mathf

// ---------------------------------------------------------------------------------------------
// Vectors

Vec2 Vec2::normalized() const {
  float len = length();
  return len > mathf::epsilon ? *this / len : Vec2{};
}

Vec3 Vec3::normalized() const {
  float len = length();
  return len > mathf::epsilon ? *this / len : Vec3{};
}

Vec3 Vec3::moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  Vec3 delta = target - current;
  float dist = delta.length();
  if (dist <= maxDistance || dist < mathf::epsilon) return target;
  return current + delta / dist * maxDistance;
}

Vec3 Vec3::project(Vec3 v, Vec3 onNormal) {
  float sqr = onNormal.sqrLength();
  if (sqr < mathf::epsilon) return {};
  return onNormal * (dot(v, onNormal) / sqr);
}

Vec3 Vec3::projectOnPlane(Vec3 v, Vec3 planeNormal) { return v - project(v, planeNormal); }

float Vec3::angle(Vec3 a, Vec3 b) {
  float denom = std::sqrt(a.sqrLength() * b.sqrLength());
  if (denom < mathf::epsilon) return 0.0f;
  return std::acos(mathf::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * mathf::rad2deg;
}

// ---------------------------------------------------------------------------------------------
// Rotations

Quat::Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < mathf::epsilon) {
    x = y = z = 0;
    w = 1;
  } else if (std::fabs(len - 1.0f) > 1e-7f) {
    x /= len; y /= len; z /= len; w /= len;
  }
}

Quat Quat::operator*(Quat o) const {
  return Quat(w * o.x + x * o.w + y * o.z - z * o.y,
              w * o.y - x * o.z + y * o.w + z * o.x,
              w * o.z + x * o.y - y * o.x + z * o.w,
              w * o.w - x * o.x - y * o.y - z * o.z);
}

Vec3 Quat::operator*(Vec3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vec3 q{x, y, z};
  Vec3 t = Vec3::cross(q, v) * 2.0f;
  return v + t * w + Vec3::cross(q, t);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  if (n.sqrLength() < mathf::epsilon) return {};
  float half = degrees * mathf::deg2rad * 0.5f;
  float s = std::sin(half);
  return Quat(n.x * s, n.y * s, n.z * s, std::cos(half));
}

Quat Quat::euler(float pitch, float yaw, float roll) {
  // Roll first, then pitch, then yaw: q = yaw * pitch * roll.
  return angleAxis(yaw, Vec3::up()) * angleAxis(pitch, Vec3::right()) * angleAxis(roll, Vec3::forward());
}

namespace {
// Radians to degrees in (-180, 180]: a half turn that rounding puts just below -180 or just above
// 180 reads back as exactly 180, so that a test such as `y > 90` holds at the end of the range.
float readBackAngle(float radians) {
  float degrees = mathf::wrapAngle(radians * mathf::rad2deg);
  constexpr float halfTurnSlack = 1e-3f;
  return degrees < -180.0f + halfTurnSlack || degrees > 180.0f - halfTurnSlack ? 180.0f : degrees;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
  // Entries of the rotation matrix of yaw * pitch * roll that isolate each angle.
  float m12 = 2.0f * (y * z - w * x);
  float sinPitch = mathf::clamp(-m12, -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  if (std::fabs(sinPitch) < 0.99999f) {
    yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
    yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    roll = 0.0f;
  }
  return {readBackAngle(pitch), readBackAngle(yaw), readBackAngle(roll)};
}

namespace {
// Quaternion of the rotation whose matrix has the given columns (images of +X, +Y, +Z).
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
  float m00 = r.x, m10 = r.y, m20 = r.z;
  float m01 = u.x, m11 = u.y, m21 = u.z;
  float m02 = f.x, m12 = f.y, m22 = f.z;
  float trace = m00 + m11 + m22;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    return Quat((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s);
  }
  if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    return Quat(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  }
  if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    return Quat((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
  }
  float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
  return Quat((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
}
}  // namespace

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrLength() < mathf::epsilon) return {};
  Vec3 r = Vec3::cross(up, f);
  if (r.sqrLength() < mathf::epsilon) {
    // Forward along up: any right vector will do; pick one that keeps yaw at zero.
    r = Vec3::cross(std::fabs(f.z) < 0.9f ? Vec3::forward() : Vec3::right(), f);
    if (f.y > 0) r = -r;
  }
  r = r.normalized();
  Vec3 u = Vec3::cross(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  float d = Vec3::dot(a, b);
  if (d > 0.999999f) return {};
  if (d < -0.999999f) {
    Vec3 axis = Vec3::cross(Vec3::right(), a);
    if (axis.sqrLength() < mathf::epsilon) axis = Vec3::cross(Vec3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vec3 c = Vec3::cross(a, b);
  return Quat(c.x, c.y, c.z, 1.0f + d);
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  t = mathf::clamp01(t);
  float d = dot(a, b);
  // Interpolate along the shorter arc; the result is a fresh value, the inputs keep their signs.
  float sign = 1.0f;
  if (d < 0.0f) {
    d = -d;
    sign = -1.0f;
  }
  float wa, wb;
  if (d > 0.9995f) {
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  wb *= sign;
  return Quat(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

Quat Quat::lerp(Quat a, Quat b, float t) {
  t = mathf::clamp01(t);
  float sign = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Quat(a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
              a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t);
}

float Quat::angle(Quat a, Quat b) {
  float d = std::min(std::fabs(dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * mathf::rad2deg;
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
  float total = angle(from, to);
  if (total < 1e-4f) return to;
  return slerp(from, to, std::min(1.0f, maxDegrees / total));
}

// ---------------------------------------------------------------------------------------------
// Colours

Color Color::lerp(Color x, Color y, float t) {
  t = mathf::clamp01(t);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

}  // namespace engine
