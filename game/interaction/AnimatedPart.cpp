/*
 * Reads the Animator's current state each frame and moves the part to match, looking the state's
 * name up in parallel lists. A change of state records the part's present pose, and later frames
 * blend from that pose to the listed one by the state's elapsed time.
 */
#include "game/interaction/AnimatedPart.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"

void AnimatedPart::describe(engine::TypeBuilder<AnimatedPart>& t) {
  t.field("states", &AnimatedPart::states)
      .field("positions", &AnimatedPart::positions)
      .field("rotations", &AnimatedPart::rotations)
      .field("spins", &AnimatedPart::spins)
      .op("Hide", &AnimatedPart::Hide)
      .check([](const AnimatedPart& self, std::vector<std::string>& problems) {
        const std::size_t n = self.states.size();
        if (self.positions.size() != n || self.rotations.size() != n || (!self.spins.empty() && self.spins.size() != n))
          problems.push_back("\"positions\", \"rotations\" and \"spins\" (if given) need one entry per state (" +
                             std::to_string(n) + ")");
      });
}

void AnimatedPart::update() {
  auto* animator = getComponent<engine::Animator>();
  if (!animator || !animator->enabled() || !animator->runtimeAnimatorController()) return;
  const std::string& state = animator->currentStateName();
  if (state != playing_) {
    // Starting from wherever the part is now avoids a jump when a state is cut short.
    playing_ = state;
    fromPosition_ = transform().localPosition();
    fromRotation_ = transform().localRotation();
  }
  const auto entry = std::find(states.begin(), states.end(), state);
  if (entry == states.end()) return;
  const std::size_t i = entry - states.begin();
  if (i >= positions.size() || i >= rotations.size()) return;
  // A spin takes precedence over the pose of the same entry.
  if (i < spins.size() && spins[i] != engine::Vec3{}) {
    transform().rotate(spins[i] * time().deltaTime);
    return;
  }
  const auto& controller = *animator->runtimeAnimatorController().ptr;
  const float duration = controller.states[controller.findState(state)].duration;
  // The clamp holds the part at its final pose once the state has outlasted its duration.
  const float t = engine::mathf::clamp01(animator->stateTime() / duration);
  // Eases in and out: t = 0.25 gives 0.0625 * 2.5, about 0.16, while 0.5 stays 0.5.
  const float eased = t * t * (3 - 2 * t);
  transform().setLocalPosition(engine::Vec3::lerp(fromPosition_, positions[i], eased));
  transform().setLocalRotation(engine::Quat::slerp(fromRotation_, engine::Quat::euler(rotations[i]), eased));
}

void AnimatedPart::Hide() { gameObject().setActive(false); }
