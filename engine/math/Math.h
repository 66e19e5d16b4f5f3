// Vectors, rotations and colours of the engine.
// Y up, left-handed, +Z forward, +X right, metres. Euler angles in degrees: x pitch (positive looks
// down), y yaw (positive turns right seen from above), z roll; composed roll first, then pitch, then
// yaw. Euler angles read back lie in (-180, 180]. Values are float: gameplay timings are tuned in it.
#pragma once

#include <cmath>

namespace engine {

namespace mathf {
inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2rad = pi / 180.0f;
inline constexpr float rad2deg = 180.0f / pi;
inline constexpr float epsilon = 1e-6f;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
// The signed smallest difference a -> b in degrees, in (-180, 180].
float deltaAngle(float a, float b);
// Interpolates between angles the short way round; t is clamped.
float lerpAngle(float a, float b, float t);
// Wraps an angle into (-180, 180].
float wrapAngle(float degrees);
float moveTowards(float current, float target, float maxDelta);
bool approximately(float a, float b);
}  // namespace mathf

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float sqrLength() const { return x * x + y * y; }
  Vec2 normalized() const;
  static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  bool operator==(const Vec3&) const = default;
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrLength() const { return x * x + y * y + z * z; }
  Vec3 normalized() const;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }

  static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Left-handed: cross(right, up) == forward.
  static Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 lerp(Vec3 a, Vec3 b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
  static Vec3 lerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
  static Vec3 project(Vec3 v, Vec3 onNormal);
  static Vec3 projectOnPlane(Vec3 v, Vec3 planeNormal);
  // Unsigned angle between two directions, in degrees.
  static float angle(Vec3 a, Vec3 b);
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

// A rotation as a unit quaternion (x, y, z, w). Normalised when set, never sign-flipped.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  Quat(float x_, float y_, float z_, float w_);
  bool operator==(const Quat&) const = default;

  static Quat identity() { return {}; }
  // Euler angles in degrees: roll (z), then pitch (x), then yaw (y).
  static Quat euler(float pitch, float yaw, float roll);
  static Quat euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  static Quat angleAxis(float degrees, Vec3 axis);
  // Rotation whose forward (+Z) points along `forward` and whose up is as close to `up` as it can.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
  static Quat fromToRotation(Vec3 from, Vec3 to);
  static Quat slerp(Quat a, Quat b, float t);
  static Quat lerp(Quat a, Quat b, float t);
  static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
  static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float angle(Quat a, Quat b);

  Quat inverse() const { return {-x, -y, -z, w}; }
  Vec3 eulerAngles() const;  // each component in (-180, 180]
  Quat operator*(Quat o) const;
  Vec3 operator*(Vec3 v) const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static Color lerp(Color x, Color y, float t);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  bool operator==(const Rect&) const = default;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

}  // namespace engine
