// A moving part of a prop (a machine's door or drum, laundry going in and out) driven by its
// object's animation state machine: each named state of the Animator has a pose of the part (local
// position and rotation) that the part eases into over the state's clip, or a spin it turns at
// while the state plays. A state it has no entry for leaves the part where it is, and so does a
// switched-off Animator.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class AnimatedPart : public engine::Component {
 public:
  // One entry per state, in the same order in every list.
  std::vector<std::string> states;
  std::vector<engine::Vec3> positions;  // local
  std::vector<engine::Vec3> rotations;  // local, Euler degrees
  std::vector<engine::Vec3> spins;      // degrees a second about the part's own axes; zero: a pose

  void update() override;
  // For a clip's last event: the part is put away (a picked-up thing gone into the child's pocket).
  void Hide();
  static void describe(engine::TypeBuilder<AnimatedPart>& t);

 private:
  std::string playing_;  // the state the part last saw
  engine::Vec3 fromPosition_;
  engine::Quat fromRotation_;
};
