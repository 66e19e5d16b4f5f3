// Taps on the 3D view: a ray from the main camera through the pointer reaches onPointerClick of
// the struck collider's own object, unless the press began over the UI.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"

namespace {

// Counts the clicks that reach its own object; one sits on the box and one on its parent, so a tap
// passed up the hierarchy would show.
struct ClickCounter : engine::Component {
  int clicks = 0;
  void onPointerClick() override { ++clicks; }
};

struct PointerClick : ::testing::Test {
  engine::Engine e;
  engine::Input* input = nullptr;
  ClickCounter* onTarget = nullptr;
  ClickCounter* onParent = nullptr;

  void SetUp() override {
    engine::installInput(e);
    engine::installPhysics(e);
    engine::installRenderer(e, {.headless = true});
    input = e.service<engine::Input>();
    // A fatal failure in SetUp makes gtest skip the test body, so click() never runs with a null
    // input.
    ASSERT_TRUE(input);

    engine::SceneObject* cam = e.createObject("Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    // A box 5 m ahead, under a parent that must not hear of the tap.
    engine::SceneObject* parent = e.createObject("Shelf");
    onParent = parent->addComponent<ClickCounter>();
    engine::SceneObject* box = e.createObject("Box", parent);
    box->transform().setPosition({0, 0, 5});
    box->addComponent<engine::BoxCollider>();
    onTarget = box->addComponent<ClickCounter>();
    e.frame(1 / 60.f);
  }

  // The pointer moves before the press, so the button goes down at this pixel. Press and release
  // get a frame each, so the engine sees the button held in one frame and up in the next.
  void click(engine::Vec2 pixel) {
    input->mouseMove(pixel);
    input->mouseButton(engine::MouseButton::Left, true);
    e.frame(1 / 60.f);
    input->mouseButton(engine::MouseButton::Left, false);
    e.frame(1 / 60.f);
  }
};

TEST_F(PointerClick, ReachesTheStruckObjectOnlyWhenThePressIsOnTheView) {
  struct Case {
    const char* what;
    engine::Vec2 pixel;
    float timeScale;
    bool overUi;
    int clicks;
  } cases[] = {
      {"a press on the box", {640, 360}, 1, false, 1},
      {"a press beside it", {40, 40}, 1, false, 0},
      {"while time is stopped", {640, 360}, 0, false, 1},
      {"a press on a UI element", {640, 360}, 1, true, 0},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so counts left from the case before would add up.
    onTarget->clicks = onParent->clicks = 0;
    // The case at scale 0 still expects its click, so delivery must not depend on scaled time.
    e.time().timeScale = c.timeScale;
    // The answer ignores the pixel: the first and last cases press the same spot and differ only
    // in this flag.
    input->setUiHitTest([over = c.overUi](engine::Vec2) { return over; });
    click(c.pixel);
    EXPECT_EQ(onTarget->clicks, c.clicks) << c.what;
    EXPECT_EQ(onParent->clicks, 0) << c.what;
  }
}

TEST_F(PointerClick, ADisabledComponentHearsNothing) {
  onTarget->setEnabled(false);
  click({640, 360});
  EXPECT_EQ(onTarget->clicks, 0);
}

}  // namespace
