/*
 * Turns pointer events into control input: a stick that reports a direction and a pad that gathers
 * drag movement. Each follows one pointer from press to release. The stick's presses and drags go
 * through one method that updates both the thumb and the stored axes, and its readers combine
 * those axes with the keyboard.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
float largerMagnitude(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }
}  // namespace

// ---- Joystick ----------------------------------------------------------------------------------

float Joystick::horizontal() const {
  const Input* input = useKeyboard ? engine().service<Input>() : nullptr;
  // Whichever of stick and keyboard is pushed further wins, and the stick wins a tie. A
  // vertical-only stick ignores the keyboard here too.
  return largerMagnitude(axes_.x, input && axes != JoystickAxes::VerticalOnly ? input->getAxis("Horizontal") : 0);
}

float Joystick::vertical() const {
  const Input* input = useKeyboard ? engine().service<Input>() : nullptr;
  return largerMagnitude(axes_.y, input && axes != JoystickAxes::HorizontalOnly ? input->getAxis("Vertical") : 0);
}

void Joystick::onPointerDown(const PointerEvent& e) {
  if (held()) return;  // one finger steers
  pointer_ = e.pointerId;
  moveTo(e.position);
}

void Joystick::onDrag(const PointerEvent& e) {
  if (e.pointerId == pointer_) moveTo(e.position);
}

void Joystick::onPointerUp(const PointerEvent& e) {
  if (e.pointerId == pointer_) release();
}

void Joystick::moveTo(Vec2 screenPosition) {
  const RectTransform* background = getComponent<RectTransform>();
  if (!background) return;
  Rect r = background->screenRect();
  Vec2 halfPixels{r.width * 0.5f * handleRange, r.height * 0.5f * handleRange};
  if (halfPixels.x <= 0 || halfPixels.y <= 0) return;
  Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  Vec2 offset = screenPosition - centre;
  // y changes sign here: with half sizes of 100, an offset of (50, -50) becomes (0.5, 0.5).
  Vec2 input{offset.x / halfPixels.x, -offset.y / halfPixels.y};
  // Cleared before the length is taken, so movement along a locked axis does not shrink the other.
  if (axes == JoystickAxes::HorizontalOnly) input.y = 0;
  if (axes == JoystickAxes::VerticalOnly) input.x = 0;
  float magnitude = input.length();
  if (magnitude > 1) {
    input = input / magnitude;
    magnitude = 1;
  }
  if (thumb) {
    // Uses the rect's own size, not screen pixels, and the input before the dead zone, so the
    // thumb moves even while the axes read 0.
    Vec2 halfUnits = background->size() * (0.5f * handleRange);
    thumb->anchoredPosition = {input.x * halfUnits.x, input.y * halfUnits.y};
  }
  // Stops short of 1, where the next line would divide by zero.
  float dz = mathf::clamp(deadZone, 0.0f, 0.99f);
  // Rescales what lies beyond the dead zone: with dz 0.2, a magnitude of 0.6 gives 0.5, with no
  // jump at the edge. A magnitude of 0 takes the first branch.
  axes_ = magnitude <= dz ? Vec2{} : input * ((magnitude - dz) / (1 - dz) / magnitude);
}

void Joystick::release() {
  pointer_ = kNoPointer;
  axes_ = {};
  if (thumb) thumb->anchoredPosition = {};
}

void Joystick::describe(TypeBuilder<Joystick>& t) {
  t.field("thumb", &Joystick::thumb)
      .field("handleRange", &Joystick::handleRange)
      .field("deadZone", &Joystick::deadZone)
      .field("axes", &Joystick::axes)
      .field("useKeyboard", &Joystick::useKeyboard);
}

// ---- TouchPad ----------------------------------------------------------------------------------

void TouchPad::onPointerDown(const PointerEvent& e) {
  if (!pressed()) pointer_ = e.pointerId;
}

void TouchPad::onDrag(const PointerEvent& e) {
  if (e.pointerId == pointer_) delta_ += Vec2{e.delta.x, -e.delta.y};
}

void TouchPad::onPointerUp(const PointerEvent& e) {
  // Leaves delta_ alone, so movement gathered before the release is not lost.
  if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

void TouchPad::onDisable() {
  pointer_ = kNoPointer;
  delta_ = {};
}

void TouchPad::describe(TypeBuilder<TouchPad>& t) { t.field("axisScale", &TouchPad::axisScale); }

}  // namespace engine
