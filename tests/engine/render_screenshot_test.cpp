// Renders the demo room in a real window (under Xvfb in ctest) and checks the saved pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Image.h"
#include "engine/ui/Ui.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::PixelImage;

std::string shotPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("prankhouse_" + name + ".png")).string();
}

engine::EngineOptions options() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/render";
  o.strictScenes = true;
  return o;
}

struct RenderScreenshot : ::testing::Test {
  engine::Engine e{options()};
  engine::RenderSystem* render = nullptr;

  void SetUp() override { open({.width = 1280, .height = 720, .vsync = false}); }

  void open(const engine::RenderOptions& options) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    engine::registerRenderTypes(e.types());
    engine::registerUiTypes(e.types());
    render = &engine::installRenderer(e, options);
    engine::installUi(e);
    if (!render->hasWindow()) GTEST_SKIP() << "no GL window: " << render->windowError();
    render->setTargetFrameRate(0);
    engine::SceneReport report;
    ASSERT_TRUE(e.loadSceneNow("Demo", report)) << report.text();
  }

  PixelImage shoot(const std::string& name) {
    e.frame(1 / 60.f);
    std::string path = shotPath(name);
    EXPECT_TRUE(render->saveScreenshot(path));
    PixelImage image;
    std::string error;
    EXPECT_TRUE(engine::loadImage(path, image, error)) << error;
    return image;
  }
};

// Mean absolute difference per channel of two images over a pixel rectangle (top-left origin).
double difference(const PixelImage& a, const PixelImage& b, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      engine::Color p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  return sum / (3.0 * (x1 - x0) * (y1 - y0));
}

// Distinct colours at a coarse grain, over the whole image or a rectangle (top-left origin): a
// blank or flat frame has a handful.
std::size_t colourCount(const PixelImage& image, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
  std::set<int> colours;
  for (int y = y0; y < (y1 < 0 ? image.height : y1); y += 4)
    for (int x = x0; x < (x1 < 0 ? image.width : x1); x += 4) {
      engine::Color c = image.pixel(x, y);
      colours.insert(int(c.r * 15) << 8 | int(c.g * 15) << 4 | int(c.b * 15));
    }
  return colours.size();
}

TEST_F(RenderScreenshot, DemoRoomIsLitAndThePictureInPictureShowsItsOwnView) {
  PixelImage both = shoot("demo");
  ASSERT_EQ(both.width, 1280);
  ASSERT_EQ(both.height, 720);
  EXPECT_GT(colourCount(both), 40u) << "the frame looks flat or blank";

  engine::SceneObject* overhead = e.find("Overhead Camera");
  ASSERT_TRUE(overhead);
  overhead->setActive(false);
  PixelImage mainOnly = shoot("demo_main_only");

  // The overhead view covers rect [0.72, 0.68, 0.26, 0.3] (origin bottom-left).
  engine::Rect pip = engine::viewportPixels(overhead->getComponent<engine::Camera>()->rect, {1280, 720});
  int x0 = int(pip.x), x1 = int(pip.x + pip.width);
  int y0 = 720 - int(pip.y + pip.height), y1 = 720 - int(pip.y);
  EXPECT_GT(difference(both, mainOnly, x0, y0, x1, y1), 0.05) << "the picture-in-picture area shows the main view";
  EXPECT_LT(difference(both, mainOnly, 0, 0, x0 - 1, 720), 0.001) << "the overhead view spills out of its rectangle";
  EXPECT_LT(difference(both, mainOnly, 0, y1 + 1, 1280, 720), 0.001) << "the overhead view spills out of its rectangle";
}

// An inset view is drawn every other frame and its image kept for the frames between: a kept
// frame shows the same picture, and a change to the view shows within two frames.
TEST_F(RenderScreenshot, AnInsetViewIsKeptBetweenItsDrawsAndFollowsChangesWithinTwoFrames) {
  e.find("Canvas")->setActive(false);
  engine::Camera* overhead = e.find("Overhead Camera")->getComponent<engine::Camera>();
  engine::Rect pip = engine::viewportPixels(overhead->rect, {1280, 720});
  int x0 = int(pip.x) + 1, x1 = int(pip.x + pip.width) - 1, y0 = 720 - int(pip.y + pip.height) + 1, y1 = 720 - int(pip.y) - 1;
  // A screenshot is one more frame: with a frame between them, one of these two shows the inset
  // as drawn in its frame and the other as kept from the frame before.
  PixelImage first = shoot("inset_first");
  e.frame(1 / 60.f);
  PixelImage second = shoot("inset_second");
  EXPECT_LT(difference(first, second, x0, y0, x1, y1), 0.002) << "a kept frame differs from a drawn one";
  overhead->cullingMask = 0;  // its background only
  for (int frame = 0; frame < 2; ++frame) e.frame(1 / 60.f);
  PixelImage changed = shoot("inset_changed");
  engine::Color bg = overhead->backgroundColor;
  for (int y = y0; y < y1; y += 9)
    for (int x = x0; x < x1; x += 9) {
      engine::Color c = changed.pixel(x, y);
      ASSERT_NEAR(c.r, bg.r, 0.01) << x << "," << y;
      ASSERT_NEAR(c.b, bg.b, 0.01) << x << "," << y;
    }
}

TEST_F(RenderScreenshot, FollowsTheWindowSizeAndCullsByLayer) {
  render->setWindowSize(800, 600);
  engine::Camera* overhead = e.find("Overhead Camera")->getComponent<engine::Camera>();
  overhead->cullingMask = 0;  // sees no layer: only its background
  e.find("Canvas")->setActive(false);  // the overlay would cover part of that view
  PixelImage shot = shoot("resized");
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, 600);
  EXPECT_EQ(e.service<engine::Draw2D>()->screenSize(), (engine::Vec2{800, 600}));

  engine::Rect pip = engine::viewportPixels(overhead->rect, {800, 600});
  engine::Color bg = overhead->backgroundColor;
  for (int y = 600 - int(pip.y + pip.height) + 1; y < 600 - int(pip.y); y += 7)
    for (int x = int(pip.x) + 1; x < int(pip.x + pip.width); x += 7) {
      engine::Color c = shot.pixel(x, y);
      ASSERT_NEAR(c.r, bg.r, 0.01) << x << "," << y;
      ASSERT_NEAR(c.b, bg.b, 0.01) << x << "," << y;
    }
}

TEST_F(RenderScreenshot, TheFrameRateCapHoldsFramesBack) {
  // A floor only: a loaded machine may be slower, never faster.
  render->setTargetFrameRate(10);
  e.frame(1 / 60.f);  // starts the schedule
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 6; ++i) e.frame(1 / 60.f);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, 5.5 / 10);
}

// Casters at rest are kept in a shadow map of their own; one that moves again, or a static one
// moved by code, must cast from where it is now.
TEST_F(RenderScreenshot, ShadowsFollowACasterThatMovesAfterResting) {
  engine::SceneObject* ball = e.find("Ball");
  ASSERT_TRUE(ball);
  const engine::Vec3 rest = ball->transform().position(), moved{0.6f, 1.3f, 0.4f};
  for (bool markedStatic : {false, true}) {
    SCOPED_TRACE(markedStatic ? "marked static" : "not marked static");
    ball->setStatic(markedStatic);
    ball->transform().setPosition(moved);
    PixelImage there = shoot("caster_there");
    ball->transform().setPosition(rest);
    for (int i = 0; i < 40; ++i) e.frame(1 / 60.f);
    PixelImage resting = shoot("caster_resting");
    ball->transform().setPosition(moved);
    PixelImage movedAgain = shoot("caster_moved_again");
    EXPECT_GT(difference(there, resting, 0, 0, 1280, 720), 0.001) << "the ball and its shadow should show where it is";
    EXPECT_LT(difference(there, movedAgain, 0, 0, 1280, 720), 1e-6) << "a shadow stayed where the ball rested";
  }
}

// The phones' GLES 3.0 runs the same shaders (Mesa offers GLES contexts under Xvfb too).
struct RenderScreenshotGles : RenderScreenshot {
  void SetUp() override { open({.width = 640, .height = 360, .vsync = false, .gles = true}); }
};

TEST_F(RenderScreenshotGles, TheSameShadersDrawTheRoom) {
  if (!render->usingGles()) GTEST_SKIP() << "this display offers no GLES 3.0 context";
  PixelImage shot = shoot("demo_gles");
  EXPECT_EQ(shot.width, 640);
  EXPECT_GT(colourCount(shot), 40u);
}

// A slow machine's setting: the 3D view drawn at half the window's width and height is enlarged
// into the whole frame, the same view a little softer; full size again gives the same frame.
TEST_F(RenderScreenshot, AViewDrawnSmallerIsEnlargedIntoTheFrame) {
  e.find("Canvas")->setActive(false);
  render->setRenderScale(1);  // software GL draws smaller unless told
  PixelImage full = shoot("demo_full");
  render->setRenderScale(0.5f);
  PixelImage half = shoot("demo_half");
  ASSERT_EQ(half.width, 1280);
  ASSERT_EQ(half.height, 720);
  EXPECT_LT(difference(full, half, 0, 0, 1280, 720), 0.03) << "not the same view";
  EXPECT_GT(difference(full, half, 0, 0, 1280, 720), 0) << "not drawn smaller";
  render->setRenderScale(1);
  EXPECT_LT(difference(full, shoot("demo_full_again"), 0, 0, 1280, 720), 1e-6);
}

// Draws through the Draw2D service in the GUI pass: a clipped red bar and a run-time texture.
struct Overlay : engine::Component {
  engine::TextureHandle texture;
  void onGUI() override {
    engine::Draw2D* draw = engine().service<engine::Draw2D>();
    draw->pushClip({150, 100, 50, 100});
    draw->drawQuad({100, 100, 200, 100}, {1, 0, 0, 1});
    draw->popClip();
    draw->drawQuad({400, 400, 200, 100}, engine::Color::white(), texture);
  }
};

TEST_F(RenderScreenshot, TwoDimensionalDrawingLiesOverTheViewClippedAndWithRunTimeTextures) {
  engine::Draw2D* draw = e.service<engine::Draw2D>();
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->screenSize(), (engine::Vec2{1280, 720}));
  const std::uint8_t greenBlue[8] = {0, 255, 0, 255, 0, 0, 255, 255};
  const std::uint8_t blueGreen[8] = {0, 0, 255, 255, 0, 255, 0, 255};
  auto* overlay = e.createObject("Overlay")->addComponent<Overlay>();
  overlay->texture = draw->createTexture(2, 1, greenBlue);
  draw->updateTexture(overlay->texture, blueGreen);

  PixelImage shot = shoot("overlay");
  auto near = [](engine::Color c, engine::Color want) {
    return std::abs(c.r - want.r) < 0.05f && std::abs(c.g - want.g) < 0.05f && std::abs(c.b - want.b) < 0.05f;
  };
  EXPECT_TRUE(near(shot.pixel(170, 150), {1, 0, 0})) << "inside the clip";
  EXPECT_FALSE(near(shot.pixel(120, 150), {1, 0, 0})) << "clipped away";
  EXPECT_FALSE(near(shot.pixel(250, 150), {1, 0, 0})) << "clipped away";
  EXPECT_TRUE(near(shot.pixel(450, 450), {0, 0, 1})) << "the updated texture's first texel";
  EXPECT_TRUE(near(shot.pixel(550, 450), {0, 1, 0}));
  draw->destroyTexture(overlay->texture);
}

// The shader warm-up: a second GL context that draws every program while the scenes load, so the
// game's first frames find them in the driver's shader cache. With it or without it (as where no
// second context can be had), the game draws the same frames, also after a scene switch made
// while it still warms; each run says once what became of it.
TEST(RenderScreenshotWarmup, TheFramesAreTheSameWithTheWarmUpAndWithout) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  struct Run {
    PixelImage frame;
    std::vector<std::string> said;  // the log's lines about the warm-up
  };
  auto play = [](const char* setting) {
    Run run;
    setenv("PRANKHOUSE_SHADER_WARMUP", setting, 1);
    engine::Engine e{options()};
    engine::registerRenderTypes(e.types());
    engine::registerUiTypes(e.types());
    engine::RenderSystem& render = engine::installRenderer(e, {.width = 640, .height = 360, .vsync = false});
    unsetenv("PRANKHOUSE_SHADER_WARMUP");
    engine::installUi(e);
    if (!render.hasWindow()) return run;
    render.setTargetFrameRate(0);
    engine::SceneReport report;
    EXPECT_TRUE(e.loadSceneNow("Demo", report)) << report.text();
    e.frame(1 / 60.f);
    EXPECT_TRUE(e.loadSceneNow("Demo", report)) << report.text();  // the switch, while it warms
    for (int i = 0; i < 3; ++i) e.frame(1 / 60.f);
    std::string path = shotPath(std::string("warmup_") + setting);
    EXPECT_TRUE(render.saveScreenshot(path));
    std::string error;
    EXPECT_TRUE(engine::loadImage(path, run.frame, error)) << error;
    for (int i = 0; i < 600 && !e.log().contains("shader warm-up"); ++i) e.frame(1 / 60.f);
    for (const engine::LogLine& line : e.log().lines())
      if (line.text.find("shader warm-up") != std::string::npos) run.said.push_back(line.text);
    return run;
  };
  Run without = play("0"), with = play("1");
  if (without.frame.width == 0) GTEST_SKIP() << "no GL window";
  ASSERT_EQ(without.said.size(), 1u);
  EXPECT_NE(without.said[0].find("no shader warm-up (PRANKHOUSE_SHADER_WARMUP=0)"), std::string::npos) << without.said[0];
  ASSERT_EQ(with.said.size(), 1u);
  EXPECT_TRUE(with.said[0].find("warm-up done in") != std::string::npos ||
              with.said[0].find("is not software GL") != std::string::npos)
      << with.said[0];
  ASSERT_EQ(with.frame.width, without.frame.width);
  EXPECT_EQ(difference(with.frame, without.frame, 0, 0, 640, 360), 0.0);
  EXPECT_GT(colourCount(with.frame), 40u);
}

}  // namespace
