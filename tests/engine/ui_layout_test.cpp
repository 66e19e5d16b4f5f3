// Rect layout on two window sizes, offsets, scale about the pivot, and what the HUD draws.
#include <cmath>

#include "ui_test_support.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using uitest::HudTest;

void expectRect(Rect got, Rect want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.width, want.width, 0.01f) << what;
  EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(HudTest, LayoutFollowsTheWindowSize) {
  struct Case {
    Vec2 screen;
    float scale;  // width and height blended half and half
  } cases[] = {{{1280, 720}, 1}, {{1920, 720}, std::sqrt(1.5f)}, {{2560, 1440}, 2}};
  for (const Case& k : cases) {
    ui->setScreenSize(k.screen);
    step();
    float s = k.scale, W = k.screen.x, H = k.screen.y;
    // Bottom-left joystick: centre 200 units from both edges, 200 units wide.
    expectRect(get<RectTransform>("Canvas/Joystick")->screenRect(), {100 * s, H - 300 * s, 200 * s, 200 * s}, "joystick");
    // Bottom-right button, 160 x 80 units centred 150 units in from the corner.
    expectRect(get<RectTransform>("Canvas/UseButton")->screenRect(), {W - 230 * s, H - 190 * s, 160 * s, 80 * s},
               "button");
    // The look pad stretches over the right half.
    expectRect(get<RectTransform>("Canvas/LookPad")->screenRect(), {W / 2, 0, W / 2, H}, "look pad");
    // A child stretched over its parent.
    expectRect(get<RectTransform>("Canvas/UseButton/Label")->screenRect(),
               get<RectTransform>("Canvas/UseButton")->screenRect(), "label");
  }
}

TEST_F(HudTest, OffsetsAndScaleAboutThePivot) {
  auto* hint = get<RectTransform>("Canvas/Hint");
  // Top strip: 200 units in from each side, 60 high, centred 40 below the top.
  EXPECT_EQ(hint->offsetMin(), Vec2(200, -70));
  EXPECT_EQ(hint->offsetMax(), Vec2(-200, -10));
  hint->setOffsetMin({10, -100});
  hint->setOffsetMax({-10, 0});
  step();
  expectRect(hint->screenRect(), {10, 0, 1260, 100}, "hint after offsets");

  // Scale 2 about the centre pivot doubles the button and its label around the same centre.
  e.find("Canvas/UseButton")->transform().setLocalScale({2, 2, 1});
  step();
  expectRect(get<RectTransform>("Canvas/UseButton")->screenRect(), {970, 490, 320, 160}, "scaled button");
  expectRect(get<RectTransform>("Canvas/UseButton/Label")->screenRect(), {970, 490, 320, 160}, "scaled label");
}

TEST_F(HudTest, DrawsInHierarchyOrderWithClippingAndText) {
  engine::RecordingDraw2D draw;
  e.setService<engine::Draw2D>(&draw);
  step();
  ASSERT_FALSE(draw.batches.empty());
  EXPECT_EQ(draw.openClips(), 0);

  // The joystick background comes before its thumb, the button's image before its label.
  auto indexOf = [&](Rect r) {
    for (std::size_t i = 0; i < draw.batches.size(); ++i) {
      Rect b = engine::RecordingDraw2D::bounds(draw.batches[i]);
      if (std::fabs(b.x - r.x) < 0.5f && std::fabs(b.y - r.y) < 0.5f && std::fabs(b.width - r.width) < 0.5f) return int(i);
    }
    return -1;
  };
  int background = indexOf(get<RectTransform>("Canvas/Joystick")->screenRect());
  int thumb = indexOf(get<RectTransform>("Canvas/Joystick/Thumb")->screenRect());
  ASSERT_GE(background, 0);
  EXPECT_GT(thumb, background);

  // The sprite keeps its 2:1 aspect inside the 160 x 80 button: it fills it exactly.
  Rect button = get<RectTransform>("Canvas/UseButton")->screenRect();
  int image = indexOf(button);
  ASSERT_GE(image, 0);
  EXPECT_TRUE(draw.batches[image].texture);
  EXPECT_EQ(draw.batches[image].texture.width, 64);

  // Text: glyph quads from a font atlas, centred in the button.
  bool labelFound = false;
  for (std::size_t i = image + 1; i < draw.batches.size() && !labelFound; ++i) {
    Rect b = engine::RecordingDraw2D::bounds(draw.batches[i]);
    if (draw.batches[i].texture && draw.batches[i].vertices.size() == 18) {  // "Use": three glyphs
      labelFound = true;
      EXPECT_NEAR(b.x + b.width / 2, button.x + button.width / 2, 4);
      EXPECT_NEAR(b.y + b.height / 2, button.y + button.height / 2, 6);
    }
  }
  EXPECT_TRUE(labelFound);

  // The story page draws clipped to the viewport.
  int page = indexOf(get<RectTransform>("Canvas/Story/Viewport/Strip/Page1")->screenRect());
  ASSERT_GE(page, 0);
  EXPECT_TRUE(draw.batches[page].clipped);
  EXPECT_EQ(draw.batches[page].clip, get<RectTransform>("Canvas/Story/Viewport")->screenRect());

  // A second frame reuses the atlases and textures.
  int created = draw.texturesCreated;
  draw.clear();
  step();
  EXPECT_EQ(draw.texturesCreated, created);
  e.setService<engine::Draw2D>(nullptr);
}

// A scene switch lets the sprites' and fonts' textures go; the next scene makes again the ones it
// draws, so nothing it shows refers to a texture of the old scene.
TEST_F(HudTest, ASceneSwitchLetsTheUiTexturesGoAndTheNextSceneMakesThemAgain) {
  engine::RecordingDraw2D draw;
  e.setService<engine::Draw2D>(&draw);
  step();
  int madeBefore = draw.texturesCreated;
  ASSERT_GT(madeBefore, 0);
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("Hud", report)) << report.text();
  EXPECT_EQ(draw.texturesDestroyed, madeBefore);
  draw.clear();
  step();
  EXPECT_EQ(draw.texturesCreated, 2 * madeBefore) << "the same sprites and font sizes, made anew";
  int textured = 0;
  for (const auto& b : draw.batches) {
    if (!b.texture) continue;
    ++textured;
    EXPECT_GT(b.texture.id, static_cast<std::uint32_t>(madeBefore)) << "drawn with a texture of the old scene";
  }
  EXPECT_GT(textured, 0);
  e.setService<engine::Draw2D>(nullptr);
}

TEST_F(HudTest, RadialFillCoversItsShareOfTheRect) {
  engine::RecordingDraw2D draw;
  e.setService<engine::Draw2D>(&draw);
  auto* timer = get<engine::Image>("Canvas/Timer");
  Rect r = get<RectTransform>("Canvas/Timer")->screenRect();
  auto filledArea = [&] {
    draw.clear();
    step();
    for (const auto& b : draw.batches) {
      Rect box = engine::RecordingDraw2D::bounds(b);
      if (box.x < r.x - 0.5f || box.y < r.y - 0.5f || box.x + box.width > r.x + r.width + 0.5f ||
          box.y + box.height > r.y + r.height + 0.5f)
        continue;
      float area = 0;
      for (std::size_t i = 0; i + 2 < b.vertices.size(); i += 3) {
        Vec2 p = b.vertices[i].position, q = b.vertices[i + 1].position, s = b.vertices[i + 2].position;
        area += std::fabs((q.x - p.x) * (s.y - p.y) - (s.x - p.x) * (q.y - p.y)) / 2;
      }
      return area / (r.width * r.height);
    }
    return 0.0f;
  };
  // On a square, eighths of a turn cover eighths of the area.
  for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
    timer->setFillAmount(amount);
    EXPECT_NEAR(filledArea(), amount, 1e-3f) << amount;
  }
  timer->setFillAmount(1.5f);
  EXPECT_EQ(timer->fillAmount(), 1);
  timer->setFillAmount(-0.5f);
  EXPECT_EQ(timer->fillAmount(), 0);
  e.setService<engine::Draw2D>(nullptr);
}

}  // namespace

namespace {

// Pages added to a strip at run time line up one after another, and the strip grows to fit.
TEST_F(HudTest, LayoutGroupLinesUpChildrenAndFitsThem) {
  engine::SceneObject* strip = e.createObject("Row", e.find("Canvas"));
  auto* stripRect = strip->addComponent<RectTransform>();
  stripRect->anchorMin = stripRect->anchorMax = {0, 1};
  stripRect->pivot = {0, 1};
  stripRect->sizeDelta = {0, 100};
  auto* group = strip->addComponent<engine::LayoutGroup>();
  group->spacing = 10;
  group->padding = 5;
  group->fitContent = true;
  for (float width : {100.0f, 200.0f, 50.0f}) {
    auto* page = e.createObject("Page", strip)->addComponent<RectTransform>();
    page->sizeDelta = {width, 30};
  }
  e.createObject("Hidden", strip)->addComponent<RectTransform>()->gameObject().setActive(false);
  step();
  const auto& pages = strip->children();
  float xs[] = {5, 115, 325};
  for (int i = 0; i < 3; ++i) {
    Rect r = pages[i]->getComponent<RectTransform>()->screenRect();
    EXPECT_FLOAT_EQ(r.x, xs[i]) << i;
    EXPECT_FLOAT_EQ(r.y, 0) << i;
    EXPECT_FLOAT_EQ(r.height, 100) << "stretched across the row";
  }
  EXPECT_FLOAT_EQ(stripRect->sizeDelta.x, 380);

  // Stretching took the rows' own heights; a column reads them along its axis.
  group->vertical = true;
  group->expandCrossAxis = false;
  for (int i = 0; i < 3; ++i) pages[i]->getComponent<RectTransform>()->sizeDelta.y = 30;
  step();
  float ys[] = {5, 45, 85};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pages[i]->getComponent<RectTransform>()->screenRect().y, ys[i]) << i;
}

}  // namespace

namespace {

// A turned object draws turned about its pivot and takes pointers only where it is drawn.
TEST_F(HudTest, RotationTurnsDrawingAndHits) {
  engine::RecordingDraw2D draw;
  e.setService<engine::Draw2D>(&draw);
  engine::SceneObject* bar = e.createObject("Spinner", e.find("Canvas"));
  auto* rt = bar->addComponent<RectTransform>();
  rt->sizeDelta = {200, 100};  // centred on the 1280 x 720 screen: (540, 310) - (740, 410)
  bar->addComponent<engine::Image>();
  bar->transform().setLocalEulerAngles({0, 0, 90});
  draw.clear();
  step();
  Rect drawn = engine::RecordingDraw2D::bounds(draw.batches.back());
  expectRect(drawn, {590, 260, 100, 200}, "a quarter turn stands the bar up");
  EXPECT_EQ(ui->raycast({600, 450}), bar->getComponent<engine::Image>()) << "inside the turned bar";
  EXPECT_NE(ui->raycast({550, 360}), bar->getComponent<engine::Image>()) << "inside the unturned rect only";

  // Counter-clockwise on screen: the bar's right end (local +x) ends up at the top.
  bar->transform().setLocalEulerAngles({0, 0, 30});
  draw.clear();
  step();
  const auto& v = draw.batches.back().vertices;
  Vec2 rightTop = v[1].position;  // the quad's top-right corner
  EXPECT_LT(rightTop.y, 310) << "raised";
  e.setService<engine::Draw2D>(nullptr);
}

}  // namespace
