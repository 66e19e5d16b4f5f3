// A small HUD scene (tests/fixtures/ui/scenes/Hud.json) with input and UI installed, and a
// component that counts what the widgets call.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RecordingDraw2D.h"
#include "engine/ui/Ui.h"

namespace uitest {

// Drives UI tests by loading the Hud scene into an engine of their own, feeding it pointer input
// and stepping it in fixed frames. Operations registered by name in describe let scene listeners
// call the counter, and tests read its totals through the fixture's pointer.
class ClickCounter : public engine::Component {
 public:
  int bumps = 0;
  int added = 0;
  int scrolled = 0;
  void Bump() { ++bumps; }
  void Add(int n) { added += n; }
  void Scrolled() { ++scrolled; }
  static void describe(engine::TypeBuilder<ClickCounter>& t) {
    t.op("Bump", &ClickCounter::Bump).op("Add", &ClickCounter::Add).op("Scrolled", &ClickCounter::Scrolled);
  }
};

inline engine::EngineOptions uiOptions() {
  engine::EngineOptions o;
  // The macro has to be a string literal, as it is joined to the suffix at compile time.
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/ui";
  o.strictScenes = true;
  return o;
}

struct HudTest : ::testing::Test {
  engine::Engine e{uiOptions()};
  engine::Input* input = nullptr;
  engine::UiSystem* ui = nullptr;
  ClickCounter* counter = nullptr;

  void SetUp() override {
    // Types are registered before the load, because the scene refers to components by name.
    engine::registerUiTypes(e.types());
    e.types().add<ClickCounter>("ClickCounter");
    ui = &engine::installUi(e);
    input = e.service<engine::Input>();
    engine::SceneReport report;
    ASSERT_TRUE(e.loadSceneNow("Hud", report)) << report.text();
    counter = e.find("Counter")->getComponent<ClickCounter>();
    step();
  }
  void step(int frames = 1) {
    // Fixed 1/60 s frames keep timing repeatable: step(30) is half a second.
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  template <class T>
  T* get(const char* path) {
    engine::SceneObject* o = e.find(path);
    // A wrong path fails the test without stopping it, and the caller gets null.
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<T>() : nullptr;
  }
  engine::Vec2 centreOf(const char* path) {
    engine::Rect r = get<engine::RectTransform>(path)->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A mouse press, a move and a release over the given frames.
  void mouseDrag(engine::Vec2 from, engine::Vec2 to, int moveFrames = 1) {
    input->mouseMove(from);
    input->mouseButton(engine::MouseButton::Left, true);
    step();
    for (int i = 1; i <= moveFrames; ++i) {
      // Dragging 200 px over 4 frames stops at 50, 100, 150 and 200; without the cast, integer
      // division would give 0 until the last.
      input->mouseMove(from + (to - from) * (static_cast<float>(i) / moveFrames));
      step();
    }
    input->mouseButton(engine::MouseButton::Left, false);
    step();
  }
};

}  // namespace uitest
