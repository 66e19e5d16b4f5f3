// The hint bar: one line telling the player the current mission step. It starts on the level's
// first hint and moves one step on each mission step done, drawing attention with a shake of the
// bar, a flickering hint icon and a faster blinking hint button; after the last hint it says
// "Good Job.". The player can slide it out of the way and back. Episode 2 has no hint bar.
// The current step is Constant::HintCount, which the level spawner resets for each level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Routine;
class Text;
}  // namespace engine

class HintManager : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<HintManager>& t);

  static constexpr const char* kDoneText = "Good Job.";
  static constexpr float kShakeStrength = 30;
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kFastBlink = 0.05f;
  static constexpr float kSlowBlink = 0.2f;
  static constexpr float kFastBlinkSeconds = 2.5f;
  static constexpr int kFlickerSteps = 24;
  static constexpr float kFlickerStepSeconds = 0.09f;
  static constexpr float kSlideSeconds = 4;
  static constexpr float kBarInY = -303.51f;
  static constexpr float kBarOutY = -420;
  // The bar's two heights in its parent's units: they belong to the layout it sits in (the
  // defaults fit a bar that rests low and slides down off the screen).
  float barInY = kBarInY;
  float barOutY = kBarOutY;

  engine::Ref<engine::SceneObject> offIcon;
  engine::Ref<engine::SceneObject> onIcon;
  engine::Ref<engine::Text> HintText;
  std::vector<std::string> HintArr;
  engine::Ref<engine::SceneObject> Hintbar;
  bool isHidden = false;
  bool done = false;
  engine::Ref<engine::SceneObject> BlinkButton;

  // The level's hints, called once per level by the level spawner: shows the bar and the first.
  void ShowHint(std::vector<std::string> hints);
  // A mission step is done: on to the next hint.
  void UpdateHint();
  // The bar's slide button: out of the way and back in.
  void HideHint();
  // No hint bar for the whole level (episode 2, explore levels).
  void HideHintBar();
  // Back to the hint button's calm blinking after a hint change.
  void SlowDown();

  void awake() override;
  // Episode 2 has no hint bar: the HUD's control restore, which shows the bar, cannot bring it back.
  void onEnable() override;

 private:
  engine::Routine flicker();
  void shakeBar();
  void slideBar(float y);
  void setBarY(float y);
  float barY() const;

  float shakeOffset_ = 0;  // the shake's share of the bar's height, so a shake and a slide add up
};
