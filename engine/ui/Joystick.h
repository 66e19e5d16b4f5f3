// The on-screen controls: a movement joystick and a camera touch-pad.
#pragma once

#include "engine/ui/Widgets.h"

namespace engine {

enum class JoystickAxes { Both, HorizontalOnly, VerticalOnly };

// Sits on the joystick's background (an object with a RectTransform and a raycast graphic).
// Pressing and dragging inside it moves `thumb` (a child) up to handleRange x the background's
// half-size from the centre; the axes are that offset over the range, in -1..1 each (x right,
// y up), 0 inside deadZone (as a fraction of the range; beyond it they grow from 0 again).
// Releasing, disabling or deactivating it brings the thumb back to the centre.
// With useKeyboard the input layer's "Horizontal"/"Vertical" feed the same axes: on each axis
// the larger magnitude of thumb and keyboard wins.
class Joystick : public Component, public PointerHandler {
 public:
  Ref<RectTransform> thumb;
  float handleRange = 1;
  float deadZone = 0.1f;
  JoystickAxes axes = JoystickAxes::Both;
  bool useKeyboard = true;

  float horizontal() const;
  float vertical() const;
  Vec2 direction() const { return {horizontal(), vertical()}; }
  // The thumb's part alone.
  Vec2 thumbAxes() const { return axes_; }
  bool held() const { return pointer_ != kNoPointer; }

  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  bool useDragThreshold() const override { return false; }
  void onDisable() override { release(); }
  static void describe(TypeBuilder<Joystick>& t);

 private:
  static constexpr int kNoPointer = -1000;
  void moveTo(Vec2 screenPosition);
  void release();
  Vec2 axes_;
  int pointer_ = kNoPointer;
};

// A screen area that turns drags into look deltas: delta() is how far the pointer that pressed
// inside it moved this frame, in screen pixels with y UP; horizontal()/vertical() are that times
// axisScale (0.1 by default, the unit of the "Mouse X"/"Mouse Y" axes). Presses on other UI over
// the pad never reach it. Needs a raycast graphic on its object (a RaycastArea, or an Image).
class TouchPad : public Component, public PointerHandler {
 public:
  float axisScale = 0.1f;

  Vec2 delta() const { return delta_; }
  float horizontal() const { return delta_.x * axisScale; }
  float vertical() const { return delta_.y * axisScale; }
  bool pressed() const { return pointer_ != kNoPointer; }

  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  bool useDragThreshold() const override { return false; }
  void onDisable() override;
  static void describe(TypeBuilder<TouchPad>& t);

  // The UI system clears the delta at the start of every frame, before pointer events.
  void beginFrame() { delta_ = {}; }

 private:
  static constexpr int kNoPointer = -1000;
  Vec2 delta_;
  int pointer_ = kNoPointer;
};

}  // namespace engine
