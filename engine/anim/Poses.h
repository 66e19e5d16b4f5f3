// Procedural poses of the simple box-people: each clip names a generator from this table, a
// function of time that gives every bone a local rotation (Euler degrees) and offset (metres)
// on top of the pose the model was built in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// The child objects of a character model that poses move, found by these names.
enum class Bone { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kBoneCount = 6;
const char* boneName(Bone bone);

struct BonePose {
  Vec3 euler;
  Vec3 offset;
};
using Pose = std::array<BonePose, kBoneCount>;

// seconds: time into the clip; cycle: the same as a fraction of one run of the clip (0..1).
using PoseGenerator = void (*)(float seconds, float cycle, Pose& out);

// Index of the named generator in the table, or -1.
int findPose(std::string_view name);
const std::vector<std::string>& poseNames();
void evaluatePose(int pose, float seconds, float cycle, Pose& out);
Pose blendPoses(const Pose& a, const Pose& b, float t);

}  // namespace engine
