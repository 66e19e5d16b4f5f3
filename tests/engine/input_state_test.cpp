// The input layer: keyboard axes and their smoothing, edges of keys and actions, typed text,
// pointers (a touch is no mouse click, the primary pointer, the over-UI capture), focus events.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

// Tests feed device events straight into the input layer, step the engine so that a frame takes
// them in, and then read the resulting state. The input has to be installed before it can be
// looked up as a service, and a failed lookup in SetUp keeps the test body from running on a null
// pointer.
struct InputTest : ::testing::Test {
  engine::Engine e;
  Input* input = nullptr;
  void SetUp() override {
    engine::installInput(e);
    input = e.service<Input>();
    ASSERT_NE(input, nullptr);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
};

TEST_F(InputTest, KeyboardAxesRawAndSmoothed) {
  input->keyDown(Key::D);
  step();
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 1);
  // One frame at 3 units per second moves the axis by 3/60 = 0.05, while the raw value jumps to 1
  // at once.
  EXPECT_NEAR(input->getAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
  step(30);  // 3 units per second: full after a third of a second
  EXPECT_FLOAT_EQ(input->getAxis("Horizontal"), 1);

  // Reversing snaps through zero instead of gliding back across it.
  input->keyUp(Key::D);
  input->keyDown(Key::Left);
  step();
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), -1);
  // The axis stood at 1: gliding back would give 0.95, but the snap to zero comes first and then
  // one step of 0.05.
  EXPECT_NEAR(input->getAxis("Horizontal"), -3.0f / 60.0f, 1e-5f);

  // Opposite keys cancel; arrows and letters feed the same axis.
  input->keyDown(Key::Right);
  input->keyDown(Key::Up);
  input->keyDown(Key::W);
  step();
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 0);
  // Up and W are both held, yet the axis reads 1 and not 2.
  EXPECT_FLOAT_EQ(input->getAxisRaw("Vertical"), 1);
}

TEST_F(InputTest, StickDeadZoneAndLargerMagnitudeWins) {
  input->controllerAxis(engine::ControllerAxis::LeftX, 0.1f);   // inside the dead zone
  input->controllerAxis(engine::ControllerAxis::LeftY, -1.0f);  // stick pushed up
  step();
  EXPECT_FLOAT_EQ(input->getAxisRaw("Horizontal"), 0);
  // The smoothed axis is already full after one frame: a stick is not ramped up as a key is.
  // Pushing up is negative on the controller and positive on the axis.
  EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 1);
  input->keyDown(Key::S);
  step();
  EXPECT_FLOAT_EQ(input->getAxisRaw("Vertical"), -1) << "equal magnitudes: the keys win";
  input->keyUp(Key::S);
  input->controllerAxis(engine::ControllerAxis::LeftY, -0.5f);
  step();
  // With a dead zone of 0.19, the remaining 0.81 is stretched to the full range, so values start
  // from 0 at its edge: 0.31 / 0.81 is about 0.38.
  EXPECT_NEAR(input->getAxisRaw("Vertical"), (0.5f - 0.19f) / 0.81f, 1e-5f) << "rescaled past the dead zone";
}

TEST_F(InputTest, KeyAndActionEdgesIncludingPressAndReleaseBetweenFrames) {
  input->keyDown(Key::E);
  input->keyUp(Key::E);
  input->textInput("h");
  input->textInput("é");
  step();
  // Both edges show in the same frame although the key is no longer held, so a quick press between
  // two frames is not lost.
  EXPECT_TRUE(input->getKeyDown(Key::E));
  EXPECT_TRUE(input->getKeyUp(Key::E));
  EXPECT_FALSE(input->getKey(Key::E));
  EXPECT_TRUE(input->getActionDown("use"));
  EXPECT_EQ(input->inputString(), "hé");
  step();
  EXPECT_FALSE(input->getKeyDown(Key::E));
  EXPECT_EQ(input->inputString(), "");

  // A tapped key is held for exactly one frame.
  input->tapKey(Key::LeftShift);
  step();
  EXPECT_TRUE(input->getAction("sprint"));
  step();
  EXPECT_FALSE(input->getAction("sprint"));
  EXPECT_TRUE(input->getActionUp("sprint"));

  input->tapKey(Key::Escape);
  step();
  EXPECT_TRUE(input->backPressed());
  EXPECT_TRUE(input->getActionDown("back"));
  EXPECT_EQ(engine::keyFromName("back"), Key::Escape);
  EXPECT_EQ(engine::keyFromName("F5"), Key::F5);
  EXPECT_EQ(engine::keyFromName("nope"), Key::None);
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsLoggedOnce) {
  EXPECT_EQ(input->getAxis("Strafe"), 0);
  EXPECT_FALSE(input->getButton("Jump2"));
  EXPECT_EQ(input->getAxis("Strafe"), 0);
  EXPECT_EQ(e.log().count("unknown axis \"Strafe\""), 1);
  EXPECT_EQ(e.log().count("\"Jump2\""), 1);
}

TEST_F(InputTest, MouseAxesAreScaledDeltasWithYUp) {
  // The first move sets the starting position, so that the next one yields a known delta.
  input->mouseMove({100, 100});
  step();
  input->mouseMove({130, 80});
  input->mouseWheel(2);
  step();
  // The move is (30, -20) and the scale 0.1. Screen y grows downwards, so moving up by 20 reads as
  // +2.
  EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input->getAxis("Mouse Y"), 2.0f);
  EXPECT_FLOAT_EQ(input->getAxis("Mouse ScrollWheel"), 0.2f);
  step();
  EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 0);
}

TEST_F(InputTest, TouchIsAPointerButNeverAMouseClick) {
  input->touchDown(7, {200, 300});
  step();
  EXPECT_TRUE(input->pointerDown());
  EXPECT_EQ(input->pointer().id, 7);
  EXPECT_EQ(input->pointerPosition(), Vec2(200, 300));
  EXPECT_FALSE(input->getMouseButtonDown(engine::MouseButton::Left));
  EXPECT_FALSE(input->getButtonDown("Fire1"));
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->touches()[0].phase, engine::TouchPhase::Began);

  input->touchMove(7, {230, 290});
  step();
  EXPECT_EQ(input->touches()[0].phase, engine::TouchPhase::Moved);
  // pointerDelta keeps screen pixels and direction, without the scale and the flip of the mouse
  // axes.
  EXPECT_EQ(input->pointerDelta(), Vec2(30, -10));
  EXPECT_FLOAT_EQ(input->getAxis("Mouse X"), 3.0f);

  input->touchUp(7, {230, 290});
  step();
  EXPECT_TRUE(input->pointerUp());
  // An ended touch stays in the list for the frame that reports it and is gone in the next.
  EXPECT_EQ(input->touches()[0].phase, engine::TouchPhase::Ended);
  step();
  EXPECT_EQ(input->touchCount(), 0);
  EXPECT_EQ(input->pointer().id, -1) << "with no touch down the mouse is primary again";

  input->mouseButton(engine::MouseButton::Left, true);
  step();
  EXPECT_TRUE(input->getButtonDown("Fire1"));
  EXPECT_TRUE(input->pointerDown());
}

TEST_F(InputTest, PressOnUiKeepsThePointerOverUiForTheWholeDrag) {
  // The left half of the screen is UI.
  input->setUiHitTest([](Vec2 p) { return p.x < 640; });
  input->mouseMove({100, 100});
  step();
  EXPECT_TRUE(input->isPointerOverUi()) << "hovering";
  input->mouseButton(engine::MouseButton::Left, true);
  step();
  // x = 900 is outside the UI half, so only the place of the press can keep the pointer over UI.
  input->mouseMove({900, 100});
  step();
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_TRUE(input->isPointerOverUi()) << "a drag that started on UI stays UI's";
  input->mouseButton(engine::MouseButton::Left, false);
  step();
  // The first frame takes in the release; the hit test at x = 900 is checked after one more frame
  // without the button.
  step();
  EXPECT_FALSE(input->isPointerOverUi());

  // A finger on the UI (the joystick) does not stop a second finger from being the look pointer.
  input->touchDown(1, {100, 600});
  step();
  EXPECT_TRUE(input->isPointerOverUi());
  input->touchDown(2, {1000, 300});
  step();
  // The first finger is still down on the UI at x = 100, yet the one at x = 1000 becomes primary.
  EXPECT_EQ(input->pointer().id, 2);
  EXPECT_FALSE(input->isPointerOverUi());
}

TEST_F(InputTest, FocusChangesAreRaisedOnceAndReleaseHeldKeys) {
  int lost = 0, gained = 0;
  input->onFocusLost.add(&lost, 1, [&] { ++lost; });
  input->onFocusGained.add(&gained, 1, [&] { ++gained; });
  input->keyDown(Key::W);
  step();
  input->focusChanged(false);
  // Repeats the state already reported, so it must not raise the event a second time.
  input->focusChanged(false);
  step();
  EXPECT_EQ(lost, 1);
  EXPECT_FALSE(input->hasFocus());
  EXPECT_FALSE(input->getKey(Key::W)) << "no key stays stuck down";
  // Losing focus shows up as an ordinary key release, so code waiting for the key-up edge still
  // gets it.
  EXPECT_TRUE(input->getKeyUp(Key::W));
  input->focusChanged(true);
  // The extra frame would expose an event raised again in later frames.
  step(2);
  EXPECT_EQ(gained, 1);
}

}  // namespace
