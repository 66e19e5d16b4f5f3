/*
 * Turns a pose index and a clip time into bone rotations and offsets. evaluatePose clears the
 * output and runs the table entry at that index, and each generator then writes just the bones it
 * moves. Nothing carries over between calls, so equal inputs give equal poses, and blendPoses can
 * mix two results. Some generators follow seconds and keep their tempo whatever the clip's
 * duration; others follow the cycle fraction and stretch with it.
 */
#include "engine/anim/Poses.h"

#include <cmath>

namespace engine {

namespace {

// Positive x rotation swings a hanging limb backwards and tips the body or head forward.
constexpr int B = static_cast<int>(Bone::Body);
constexpr int H = static_cast<int>(Bone::Head);
constexpr int LA = static_cast<int>(Bone::LeftArm);
constexpr int RA = static_cast<int>(Bone::RightArm);
constexpr int LL = static_cast<int>(Bone::LeftLeg);
constexpr int RL = static_cast<int>(Bone::RightLeg);

// The argument counts whole turns, not radians: wave(0.25) is 1, wave(0.5) is 0 and wave(0.75) is
// -1. So wave(s * k) repeats k times a second.
float wave(float cycles) { return std::sin(2 * mathf::pi * cycles); }

// Each arm swings against the leg on its own side. For walk at cycle 0.25, the left leg is at 25,
// the right leg at -25, the left arm at -20 and the right arm at 20.
void stride(Pose& p, float cycle, float legSwing, float armSwing, float bob) {
  float s = wave(cycle);
  p[LL].euler.x = legSwing * s;
  p[RL].euler.x = -legSwing * s;
  p[LA].euler.x = -armSwing * s;
  p[RA].euler.x = armSwing * s;
  // The absolute value lifts the body twice per cycle, once for each step, and never below its
  // rest height.
  p[B].offset.y = bob * std::fabs(s);
}

// The hips come down onto the seat with the body, and the legs (which have no knee) reach
// forward and down from there to the floor.
void seated(Pose& p) {
  p[B].offset.y = p[LL].offset.y = p[RL].offset.y = -0.45f;
  p[LL].euler.x = p[RL].euler.x = -58;
  p[LA].euler.x = p[RA].euler.x = -35;
}

void idle(float s, float, Pose& p) {
  p[B].offset.y = 0.01f * wave(s * 0.3f);
  p[H].euler.x = 2 * wave(s * 0.15f);
  p[LA].euler.z = 3 + wave(s * 0.3f);
  p[RA].euler.z = -3 - wave(s * 0.3f);
}
void walk(float, float c, Pose& p) { stride(p, c, 25, 20, 0.03f); }
void run(float, float c, Pose& p) {
  stride(p, c, 45, 40, 0.07f);
  p[B].euler.x = 12;
}
void sit(float s, float, Pose& p) {
  seated(p);
  p[H].euler.y = 5 * wave(s * 0.1f);
}
void yell(float s, float, Pose& p) {
  p[B].euler.x = -10;
  p[H].euler.x = -15;
  p[H].euler.y = 8 * wave(s * 6);
  p[LA].euler = {-150, 0, 25 + 10 * wave(s * 5)};
  p[RA].euler = {-150, 0, -25 - 10 * wave(s * 5)};
}
// Eases out, so most of the fall comes early: at c = 0.5, fall is 0.75 and the body is already at
// -60 of its -80 degrees. Past c = 1 the curve would turn back, so c must stay within 0..1.
void slip(float, float c, Pose& p) {
  float fall = 1 - (1 - c) * (1 - c);
  p[B].euler.x = -80 * fall;
  p[B].offset.y = -0.8f * fall;
  p[LL].euler.x = p[RL].euler.x = -60 * fall;
  p[LA].euler = {-120 * fall, 0, 40 * fall};
  p[RA].euler = {-120 * fall, 0, -40 * fall};
}
void doze(float s, float, Pose& p) {
  seated(p);
  p[H].euler.x = 25 + 6 * wave(s * 0.25f);
  p[B].euler.x = -8;
}
void cook(float s, float, Pose& p) {
  // The x swing runs a quarter turn ahead of the z swing, so the arm circles instead of moving
  // along a line.
  p[RA].euler = {-60 + 8 * wave(s * 1.5f + 0.25f), 0, 12 * wave(s * 1.5f)};
  p[LA].euler.x = -40;
  p[H].euler.x = 15;
}
void washDishes(float s, float, Pose& p) {
  p[LA].euler = {-50, 0, 8 * wave(s * 2)};
  p[RA].euler = {-50, 0, -8 * wave(s * 2)};
  p[H].euler.x = 20;
  p[B].euler.x = 6;
}
void phone(float s, float, Pose& p) {
  p[RA].euler = {-140, 0, -20};
  p[H].euler.z = 10;
  p[LA].euler.x = -30 + 20 * wave(s * 0.5f);
}
void lieDown(float s, float, Pose& p) {
  p[B].euler.x = -90;
  p[B].offset.y = -0.7f;
  p[B].offset.y += 0.01f * wave(s * 0.25f);  // breathing
}
void reach(float s, float, Pose& p) {
  p[B].euler.x = 15;
  p[LA].euler.x = -90 + 5 * wave(s);
  p[RA].euler.x = -90 - 5 * wave(s);
}
void crouch(float s, float, Pose& p) {
  p[B].offset.y = -0.3f;
  p[B].euler.x = 25;
  p[LL].euler.x = p[RL].euler.x = -50;
  p[LA].euler.x = p[RA].euler.x = -60 + 5 * wave(s * 0.5f);
}
void cry(float s, float, Pose& p) {
  p[H].euler.x = 30;
  p[LA].euler = {-120, 0, 25};
  p[RA].euler = {-120, 0, -25};
  p[B].offset.y = 0.01f * wave(s * 5);
}
void stomp(float s, float c, Pose& p) {
  stride(p, c, 30, 0, 0.05f);
  // Must follow stride, which also writes the arms' x rotation (zero here) and would wipe out the
  // raised -160.
  p[LA].euler = {-160, 0, 15 + 10 * wave(s * 4)};
  p[RA].euler = {-160, 0, -15 - 10 * wave(s * 4)};
}
void hop(float s, float c, Pose& p) {
  // Doubling the cycle and taking the absolute value gives four hops per run of the clip, peaking
  // at c = 0.125, 0.375, 0.625 and 0.875.
  p[B].offset.y = 0.15f * std::fabs(wave(c * 2));
  p[RA].euler = {-90, 0, -20 + 25 * wave(s * 6)};
  p[LL].euler.x = -30;
}
void attack(float s, float, Pose& p) {
  p[B].euler.x = 10;
  // The arms move in opposite phase between -140 and -60, one full swing every half second.
  p[LA].euler.x = -100 + 40 * wave(s * 2);
  p[RA].euler.x = -100 - 40 * wave(s * 2);
}
void dust(float s, float, Pose& p) {
  p[RA].euler = {-80, 30 * wave(s * 1.5f), 0};
  p[H].euler.y = 10 * wave(s * 1.5f);
}

struct Entry {
  const char* name;
  PoseGenerator generate;
};
// An entry's position is its pose index, so reordering the table changes what an index held
// elsewhere means.
constexpr Entry kPoses[] = {
    {"idle", idle},   {"walk", walk},   {"run", run},       {"sit", sit},        {"yell", yell},
    {"slip", slip},   {"doze", doze},   {"cook", cook},     {"washDishes", washDishes},
    {"phone", phone}, {"lieDown", lieDown}, {"reach", reach}, {"crouch", crouch}, {"cry", cry},
    {"stomp", stomp}, {"hop", hop},     {"attack", attack}, {"dust", dust},
};

}  // namespace

const char* boneName(Bone bone) {
  // Must stay in the order of the Bone enum, whose value is the index.
  static constexpr const char* names[kBoneCount] = {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};
  return names[static_cast<int>(bone)];
}

int findPose(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kPoses); ++i)
    if (name == kPoses[i].name) return static_cast<int>(i);
  return -1;
}

const std::vector<std::string>& poseNames() {
  // Built once, on the first call, in table order, so names[i] belongs to pose index i.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : kPoses) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

void evaluatePose(int pose, float seconds, float cycle, Pose& out) {
  // Clearing first matters because generators leave other bones untouched; a reused Pose would
  // keep the last clip's values. An index out of range, such as findPose's -1, ends here with the
  // cleared pose.
  out = Pose{};
  if (pose >= 0 && pose < static_cast<int>(std::size(kPoses))) kPoses[pose].generate(seconds, cycle, out);
}

// Mixes Euler angles component by component, so an arm going from -150 to 0 passes -75 halfway.
Pose blendPoses(const Pose& a, const Pose& b, float t) {
  Pose out;
  for (int i = 0; i < kBoneCount; ++i) {
    out[i].euler = Vec3::lerp(a[i].euler, b[i].euler, t);
    out[i].offset = Vec3::lerp(a[i].offset, b[i].offset, t);
  }
  return out;
}

}  // namespace engine
