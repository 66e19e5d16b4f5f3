/*
 * Shows the current hint from a list and draws the eye to it with a fast blink, a shake of the bar
 * and a red and yellow flicker. The position in the list is Constant::HintCount, shared state that
 * each UpdateHint raises by one before showing that entry. ShowHint swaps the list and then goes
 * the same way. The bar's slide and shake both write its height, so shakeOffset_ records the
 * shake's share and lets the two run together.
 */
#include "game/ui/hud/HintManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/ui/hud/Blink.h"
#include "game/ui/hud/HUD.h"

namespace {

constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void HintManager::describe(engine::TypeBuilder<HintManager>& t) {
  t.field("offIcon", &HintManager::offIcon)
      .required()
      .field("onIcon", &HintManager::onIcon)
      .required()
      .field("HintText", &HintManager::HintText)
      .required()
      .field("HintArr", &HintManager::HintArr)
      .field("Hintbar", &HintManager::Hintbar)
      .required()
      .field("isHidden", &HintManager::isHidden)
      .field("done", &HintManager::done)
      .field("BlinkButton", &HintManager::BlinkButton)
      .required()
      .field("barInY", &HintManager::barInY)
      .field("barOutY", &HintManager::barOutY)
      .op("UpdateHint", &HintManager::UpdateHint)
      .op("HideHint", &HintManager::HideHint)
      .op("HideHintBar", &HintManager::HideHintBar)
      .op("SlowDown", &HintManager::SlowDown);
}

void HintManager::awake() {
  if (Constant::CurrEP == 2) gameObject().setActive(false);
}

// The check in awake is repeated so that a later activation with CurrEP at 2 is undone as well.
void HintManager::onEnable() {
  if (Constant::CurrEP == 2) gameObject().setActive(false);
}

// The count is not reset here: to show the first of the new hints, HintCount must be -1 before the
// call, as UpdateHint raises it to 0.
void HintManager::ShowHint(std::vector<std::string> hints) {
  if (Hintbar && !Hintbar->activeSelf()) Hintbar->setActive(true);
  HintArr = std::move(hints);
  UpdateHint();
}

void HintManager::UpdateHint() {
  ++Constant::HintCount;
  if (Blink* blink = BlinkButton ? BlinkButton->getComponent<Blink>() : nullptr) blink->speed = kFastBlink;
  invoke("SlowDown", kFastBlinkSeconds);

  if (Constant::CurrEP == 2) {
    gameObject().setActive(false);
    return;
  }
  if (!gameObject().activeSelf()) gameObject().setActive(true);
  if (Constant::HintCount > 0) shakeBar();
  if (gameObject().activeInHierarchy()) startRoutine(flicker(), "flicker");

  if (HintText) {
    // Past the end, or with an empty list, the done text is shown: three hints and a count of 3
    // give kDoneText.
    const bool inRange = Constant::HintCount >= 0 && Constant::HintCount < static_cast<int>(HintArr.size());
    HintText->text = inRange ? HintArr[static_cast<std::size_t>(Constant::HintCount)] : kDoneText;
  }
}

void HintManager::SlowDown() {
  if (Blink* blink = BlinkButton ? BlinkButton->getComponent<Blink>() : nullptr) blink->speed = kSlowBlink;
}

engine::Routine HintManager::flicker() {
  // Steps are timed from the start, so waits rounded up to whole frames do not add up.
  const double start = time().time;
  for (int i = 0; i < kFlickerSteps; ++i) {
    const bool yellow = i % 2 == 1;
    setActive(offIcon, !yellow);
    setActive(onIcon, yellow);
    if (HintText) HintText->color = yellow ? kYellow : kRed;
    const double due = start + (i + 1) * static_cast<double>(kFlickerStepSeconds);
    co_await engine::wait(static_cast<float>(std::max(0.0, due - time().time)));
  }
  setActive(onIcon, true);
}

// A toggle despite its name: with isHidden set it slides the bar back in, otherwise out.
void HintManager::HideHint() {
  if (isHidden) {
    slideBar(barInY);
    isHidden = false;
    return;
  }
  if (!done) {
    // The first slide-out also brings up the movement joystick.
    if (HUD* hud = engine().findObjectOfType<HUD>(); hud && hud->joyStick) hud->joyStick->setActive(true);
    done = true;
  }
  slideBar(barOutY);
  isHidden = true;
}

void HintManager::HideHintBar() { setActive(Hintbar, false); }

// ---- The bar's height: the slide moves its resting height, the shake adds an offset on top.

float HintManager::barY() const {
  auto* rect = Hintbar ? Hintbar->getComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition.y : 0;
}

void HintManager::setBarY(float y) {
  if (auto* rect = Hintbar ? Hintbar->getComponent<engine::RectTransform>() : nullptr) rect->anchoredPosition.y = y;
}

// The tween reads and writes the resting height. With the bar at 104 and a shake offset of 4 it
// reads 100; on writing 90 it sets 94, so the shake is kept.
void HintManager::slideBar(float y) {
  if (!Hintbar) return;
  // The tween callbacks can run after this component is gone, so they hold a reference and test it
  // on each call.
  engine::Ref<HintManager> self(this);
  engine::tweens(engine()).tweenFloat(
      Hintbar.get(), "hintBarSlide", [self] { return self ? self->barY() - self->shakeOffset_ : 0.0f; },
      [self](float v) {
        if (self) self->setBarY(v + self->shakeOffset_);
      },
      y, kSlideSeconds);
}

void HintManager::shakeBar() {
  if (!Hintbar) return;
  // A shake that replaces a running one starts from the resting height, so none leaves it off.
  setBarY(barY() - shakeOffset_);
  shakeOffset_ = 0;
  engine::Ref<HintManager> self(this);
  engine::tweens(engine()).shakeVec2(
      Hintbar.get(), "hintBarShake", [self] { return engine::Vec2{0, self ? self->shakeOffset_ : 0.0f}; },
      [self](engine::Vec2 v) {
        if (!self) return;
        // Takes off the old offset before adding the new: at 94 with an offset of 4, a new offset
        // of -2 gives 88, still 90 at rest.
        self->setBarY(self->barY() - self->shakeOffset_ + v.y);
        self->shakeOffset_ = v.y;
      },
      {0, kShakeStrength}, kShakeSeconds);
}
