// Pointers on the HUD: button clicks and listener sets, the over-UI rule, the joystick and the
// camera touch-pad.
#include "ui_test_support.h"

namespace {

using engine::Button;
using engine::Joystick;
using engine::Vec2;
using uitest::HudTest;

TEST_F(HudTest, ClickRunsSceneListenersWithArguments) {
  Vec2 p = centreOf("Canvas/UseButton");
  mouseDrag(p, p + Vec2(3, 0));
  EXPECT_EQ(counter->bumps, 1);
  EXPECT_EQ(counter->added, 5);

  // Released off the button: no click.
  mouseDrag(p, {640, 700});
  EXPECT_EQ(counter->bumps, 1);

  // Not interactable: no click, and the disabled look.
  auto* button = get<Button>("Canvas/UseButton");
  button->interactable = false;
  mouseDrag(p, p);
  EXPECT_EQ(counter->bumps, 1);
  EXPECT_EQ(button->graphic()->tint, button->disabledColor);
}

TEST_F(HudTest, ActionKeyClicksTheButtonOnlyWhileItCanBePressed) {
  input->tapKey(engine::Key::E);
  step();
  EXPECT_EQ(counter->bumps, 1);
  step();
  EXPECT_EQ(counter->bumps, 1) << "once per press";
  auto* button = get<Button>("Canvas/UseButton");
  button->interactable = false;
  input->tapKey(engine::Key::E);
  step();
  button->gameObject().setActive(false);
  button->interactable = true;
  input->tapKey(engine::Key::E);
  step(2);
  EXPECT_EQ(counter->bumps, 1);
}

TEST_F(HudTest, PressedLookWhileHeld) {
  auto* button = get<Button>("Canvas/UseButton");
  input->mouseMove(centreOf("Canvas/UseButton"));
  input->mouseButton(engine::MouseButton::Left, true);
  step();
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->graphic()->tint, button->pressedColor);
  input->mouseButton(engine::MouseButton::Left, false);
  step();
  EXPECT_EQ(button->graphic()->tint, button->normalColor);
}

TEST_F(HudTest, RunTimeListenersAreASetRemovedByIdentity) {
  auto* button = get<Button>("Canvas/UseButton");
  engine::SceneObject& target = *e.find("Counter");
  EXPECT_TRUE(button->listeners().add(target, "Bump"));
  EXPECT_FALSE(button->listeners().add(target, "Bump")) << "the same (object, operation) is added once";
  EXPECT_TRUE(button->listeners().add(counter, &uitest::ClickCounter::Scrolled));
  EXPECT_FALSE(button->listeners().add(counter, &uitest::ClickCounter::Scrolled));
  EXPECT_EQ(button->listeners().size(), 2u);

  ASSERT_TRUE(button->click());
  EXPECT_EQ(counter->bumps, 2) << "scene listener + one run-time listener";
  EXPECT_EQ(counter->scrolled, 1);

  button->listeners().remove(target, "Bump");
  button->listeners().remove(counter, &uitest::ClickCounter::Scrolled);
  button->listeners().remove(target, "NotThere");
  EXPECT_EQ(button->listeners().size(), 0u);
  button->click();
  EXPECT_EQ(counter->bumps, 3) << "only the scene listener is left";
  EXPECT_EQ(counter->scrolled, 1);
}

TEST_F(HudTest, ListenerRemovingItselfDuringAClick) {
  auto* button = get<Button>("Canvas/UseButton");
  struct SelfRemover {
    Button* button;
    int calls = 0;
    void onClick() {
      ++calls;
      button->listeners().remove(this, &SelfRemover::onClick);
    }
  } remover{button};
  button->listeners().add(&remover, &SelfRemover::onClick);
  button->click();
  button->click();
  EXPECT_EQ(remover.calls, 1);
}

// Notes its start and the clicks that reach it.
class StartWatcher : public engine::Component {
 public:
  std::vector<std::string> seen;
  void start() override { seen.push_back("start"); }
  void Bump() { seen.push_back("Bump"); }
  void heard() { seen.push_back("heard"); }
  static void describe(engine::TypeBuilder<StartWatcher>& t) { t.op("Bump", &StartWatcher::Bump); }
};

TEST_F(HudTest, AClickInTheFrameAfterAComponentAppearedReachesItOnlyOnceStarted) {
  e.types().add<StartWatcher>("StartWatcher");
  auto* button = get<Button>("Canvas/UseButton");
  engine::SceneObject& target = *e.find("Counter");
  // Added (awake, onEnable) just before the frame in which the key clicks the button: the UI
  // handles the key before the frame starts new components.
  auto* fresh = target.addComponent<StartWatcher>();
  auto* subscriber = target.addComponent<StartWatcher>();
  button->listeners().add(subscriber, &StartWatcher::heard);
  auto* off = target.addComponent<StartWatcher>();
  off->setEnabled(false);
  button->listeners().add(off, &StartWatcher::heard);
  input->tapKey(engine::Key::E);
  step();
  EXPECT_EQ(counter->bumps, 1);
  EXPECT_EQ(fresh->seen, (std::vector<std::string>{"start", "Bump"}));
  EXPECT_EQ(subscriber->seen, (std::vector<std::string>{"start", "Bump", "heard"}));
  EXPECT_TRUE(off->seen.empty()) << "a component that is off and never started gets no clicks";
  // Once started, a component keeps hearing its button while it is off (a collected object
  // that flew away still finishes its collection).
  subscriber->seen.clear();
  subscriber->setEnabled(false);
  ASSERT_TRUE(button->click());
  EXPECT_EQ(subscriber->seen, (std::vector<std::string>{"Bump", "heard"}));
}

TEST_F(HudTest, ADestroyedSubscriberIsDroppedFromTheListenerSet) {
  e.types().add<StartWatcher>("StartWatcher");
  auto* button = get<Button>("Canvas/UseButton");
  engine::SceneObject* panel = e.createObject("Panel");
  button->listeners().add(panel->addComponent<StartWatcher>(), &StartWatcher::heard);
  button->listeners().add(*panel, "Bump");
  EXPECT_EQ(button->listeners().size(), 2u);
  e.destroy(panel);
  step();
  EXPECT_EQ(button->listeners().size(), 0u);
  EXPECT_TRUE(button->click());  // reaches the scene listeners only, and nothing freed
  EXPECT_EQ(counter->bumps, 1);
}

TEST_F(HudTest, DragStartingOnAButtonIsNotALookDrag) {
  Vec2 p = centreOf("Canvas/UseButton");
  input->mouseMove(p);
  input->mouseButton(engine::MouseButton::Left, true);
  step();
  EXPECT_TRUE(input->isPointerOverUi());
  input->mouseMove(p + Vec2(-300, -200));  // off the button, over the look pad
  step();
  EXPECT_TRUE(input->pointerHeld());
  EXPECT_TRUE(input->isPointerOverUi()) << "the drag began on a button";
  EXPECT_EQ(get<engine::TouchPad>("Canvas/LookPad")->delta(), Vec2(0, 0));
  input->mouseButton(engine::MouseButton::Left, false);
  step();
  EXPECT_EQ(counter->bumps, 0);

  // A drag on the look pad: the pad gets deltas (y up) and the press is not over UI.
  Vec2 start = centreOf("Canvas/LookPad");
  input->mouseMove(start);
  input->mouseButton(engine::MouseButton::Left, true);
  step();
  EXPECT_FALSE(input->isPointerOverUi());
  input->mouseMove(start + Vec2(40, 10));
  step();
  EXPECT_EQ(get<engine::TouchPad>("Canvas/LookPad")->delta(), Vec2(40, -10));
  EXPECT_FLOAT_EQ(get<engine::TouchPad>("Canvas/LookPad")->horizontal(), 4.0f);
  step();
  EXPECT_EQ(get<engine::TouchPad>("Canvas/LookPad")->delta(), Vec2(0, 0)) << "a delta lasts one frame";
}

TEST_F(HudTest, TouchOnAButtonClicksOnceAndIsNoMouseClick) {
  Vec2 p = centreOf("Canvas/UseButton");
  input->touchDown(3, p);
  step();
  EXPECT_FALSE(input->getMouseButtonDown(engine::MouseButton::Left));
  input->touchUp(3, p);
  step();
  EXPECT_EQ(counter->bumps, 1);
}

TEST_F(HudTest, JoystickAxesFromADragWithDeadZoneAndRelease) {
  auto* stick = get<Joystick>("Canvas/Joystick");
  auto* thumb = get<engine::RectTransform>("Canvas/Joystick/Thumb");
  Vec2 c = centreOf("Canvas/Joystick");  // 200 x 200 at scale 1: a range of 100 px
  struct Case {
    Vec2 offset;
    Vec2 axes;
    const char* what;
  } cases[] = {
      {{10, -10}, {0, 0}, "inside the dead zone"},
      {{60, 0}, {0.5f, 0}, "halfway past the dead zone"},
      {{0, -100}, {0, 1}, "full up (screen y is down)"},
      {{-300, 0}, {-1, 0}, "beyond the rim: clamped"},
  };
  input->touchDown(1, c);
  step();
  EXPECT_TRUE(stick->held());
  for (const Case& k : cases) {
    input->touchMove(1, c + k.offset);
    step();
    EXPECT_NEAR(stick->horizontal(), k.axes.x, 1e-4f) << k.what;
    EXPECT_NEAR(stick->vertical(), k.axes.y, 1e-4f) << k.what;
  }
  EXPECT_EQ(thumb->anchoredPosition, Vec2(-100, 0)) << "the thumb stops at the rim";
  EXPECT_TRUE(input->isPointerOverUi());

  input->touchUp(1, c);
  step();
  EXPECT_EQ(stick->direction(), Vec2(0, 0));
  EXPECT_EQ(thumb->anchoredPosition, Vec2(0, 0));

  // The keyboard feeds the same axes; the larger magnitude wins per axis.
  input->keyDown(engine::Key::W);
  step(30);
  EXPECT_FLOAT_EQ(stick->vertical(), 1);
  input->touchDown(2, c + Vec2(0, 60));  // thumb half down
  step();
  EXPECT_FLOAT_EQ(stick->vertical(), 1);
  input->keyUp(engine::Key::W);
  step(30);
  EXPECT_NEAR(stick->vertical(), -0.5f, 1e-4f);

  // Deactivating the joystick while held re-centres it.
  e.find("Canvas/Joystick")->setActive(false);
  EXPECT_EQ(stick->thumbAxes(), Vec2(0, 0));
}

}  // namespace
