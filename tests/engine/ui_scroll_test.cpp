// The story strip's scroll view: drags, value-changed once per frame, inertia, spring-back,
// normalised position; and scene data the UI refuses.
#include "ui_test_support.h"

namespace {

using engine::ScrollRect;
using engine::Vec2;
using uitest::HudTest;

struct ScrollTest : HudTest {
  ScrollRect* scroll = nullptr;
  engine::RectTransform* strip = nullptr;
  int changes = 0;
  void SetUp() override {
    HudTest::SetUp();
    scroll = get<ScrollRect>("Canvas/Story");
    strip = get<engine::RectTransform>("Canvas/Story/Viewport/Strip");
    scroll->valueChangedListeners().add(this, &ScrollTest::changed);
  }
  void changed(Vec2) { ++changes; }
};

TEST_F(ScrollTest, ValueChangedOncePerFrameWhateverMovedIt) {
  step(3);
  EXPECT_EQ(changes, 0) << "nothing moved";
  // Code and a drag move the strip in the same frame: one event.
  Vec2 p = centreOf("Canvas/Story");
  input->mouseMove(p);
  input->mouseButton(engine::MouseButton::Left, true);
  step();
  input->mouseMove(p + Vec2(-50, 0));
  strip->anchoredPosition.x -= 10;
  step();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(counter->scrolled, 1) << "the scene-data listener too";
  strip->anchoredPosition.x -= 10;  // moved by code alone
  step();
  EXPECT_EQ(changes, 2);
  input->mouseButton(engine::MouseButton::Left, false);
  step();
}

TEST_F(ScrollTest, DragMovesOnlyTheEnabledAxisAndGlidesOn) {
  Vec2 p = centreOf("Canvas/Story");
  // A quick swipe left over four frames, then release.
  mouseDrag(p, p + Vec2(-200, 40), 4);
  EXPECT_EQ(strip->anchoredPosition.y, 0) << "vertical scrolling is off";
  float released = strip->anchoredPosition.x;
  EXPECT_LT(released, -150);
  EXPECT_LT(scroll->velocity().x, 0);
  step(5);
  EXPECT_LT(strip->anchoredPosition.x, released) << "inertia carries it on";
  scroll->StopMovement();
  float stopped = strip->anchoredPosition.x;
  step(3);
  EXPECT_EQ(strip->anchoredPosition.x, stopped);
}

TEST_F(ScrollTest, PulledPastTheEdgeSpringsBack) {
  Vec2 p = centreOf("Canvas/Story");
  mouseDrag(p, p + Vec2(300, 0), 3);  // to the right: past the strip's left edge
  float over = strip->anchoredPosition.x;
  EXPECT_GT(over, 0);
  EXPECT_LT(over, 300) << "the rubber band gives less than the drag";
  step(60);
  EXPECT_NEAR(strip->anchoredPosition.x, 0, 0.5f);
}

TEST_F(ScrollTest, MouseWheelOverTheViewScrollsIt) {
  input->mouseMove(centreOf("Canvas/Story"));
  input->mouseWheel(-2);  // toward the user: a horizontal-only strip moves left
  step();
  EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -40);
  EXPECT_EQ(changes, 1);
  input->mouseMove({5, 5});
  input->mouseWheel(-2);
  step();
  EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -40) << "not over the view";
}

TEST_F(ScrollTest, NormalisedPosition) {
  // 1200 units of strip in a 400-unit view: 800 hidden.
  EXPECT_EQ(scroll->contentSize(), Vec2(1200, 200));
  EXPECT_EQ(scroll->viewSize(), Vec2(400, 200));
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
  scroll->setHorizontalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(strip->anchoredPosition.x, -400);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.5f);
  step();
  EXPECT_EQ(changes, 1);
}

// Each broken field is reported with the file and its JSON place, and the scene does not start.
TEST(UiSceneData, BrokenWidgetsAreReported) {
  engine::Engine e(uitest::uiOptions());
  engine::registerUiTypes(e.types());
  engine::SceneReport report;
  EXPECT_FALSE(e.loadSceneNow("BrokenWidgets", report));
  std::string text = report.text();
  for (const char* expected : {"/objects/0/children/0/components/1/fillAmount", "from 0 to 1",
                               "/objects/0/children/1/components/1/sprite", "missing.png",
                               "/objects/0/children/2/components/1/sprite", "plain file name"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  EXPECT_NE(text.find("scenes/BrokenWidgets.json"), std::string::npos) << text;
}

// A button listener whose target lacks the operation, or an unknown action, is named in the log
// when the scene starts.
TEST(UiSceneData, ListenerWithoutTheOperationIsLogged) {
  engine::Engine e(uitest::uiOptions());
  engine::registerUiTypes(e.types());
  engine::installUi(e);
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("BadListener", report)) << report.text();
  EXPECT_TRUE(e.log().contains("Canvas/Ok: Button.onClick[0]: Canvas has no component with the operation \"Jump\""));
  EXPECT_TRUE(e.log().contains("Canvas/Ok: Button.action: no input action \"jump-high\""));
}

}  // namespace

namespace {

// The demo canvas (the room demo's UI) loads strictly and draws every widget.
TEST(UiSceneData, DemoCanvasLoadsAndDraws) {
  engine::Engine e(uitest::uiOptions());
  engine::registerUiTypes(e.types());
  engine::installUi(e);
  engine::RecordingDraw2D draw;
  e.setService<engine::Draw2D>(&draw);
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("DemoCanvas", report)) << report.text();
  e.frame(1 / 60.f);
  // Joystick + thumb, button + label, viewport + three pages, timer, hint bar + text.
  EXPECT_EQ(draw.batches.size(), 11u);
  EXPECT_TRUE(e.log().lines().empty()) << e.log().lines().front().text;
  EXPECT_EQ(e.find("Canvas/Story")->getComponent<engine::ScrollRect>()->contentSize().x, 980);
}

}  // namespace
