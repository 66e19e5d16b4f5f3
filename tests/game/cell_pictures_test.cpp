// Each house drawn from many places (every cell, doorway, window and stair opening, and round the
// house outside), with the inset views on, once leaving out what the cells hide and once drawing
// everything: the pictures must be the same but for thin lines where surfaces meet.
// Pictures of a failed view stay in the temporary folder (prankhouse_cells_*).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Render.h"
#include "engine/render/VisibilityCells.h"
#include "game_test_support.h"

namespace {

using engine::Vec3;

struct Pose {
  std::string what;
  Vec3 eye;
  float pitch, yaw;
};

Vec3 centre(Vec3 a, Vec3 b) { return (a + b) * 0.5f; }
Vec3 lower(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 upper(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

float yawToward(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) / engine::mathf::deg2rad; }

// Where a player, an adult's inset view or a flight may look from, in one house's world frame.
std::vector<Pose> poses(const engine::VisibilityCells& house) {
  const engine::Transform& t = house.transform();
  std::vector<Pose> out;
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const engine::VisibilityCell& c : house.cells) {
    Vec3 a = t.transformPoint(c.min), b = t.transformPoint(c.max);
    lo = lower(lo, lower(a, b));
    hi = upper(hi, upper(a, b));
    Vec3 eye = centre(a, b);
    eye.y = std::min(a.y, b.y) + 1.6f;
    for (int yaw = 0; yaw < 360; yaw += 60) out.push_back({"in " + c.name, eye, yaw == 120 ? -35.f : 0.f, float(yaw)});
    Vec3 corner{a.x + 0.4f, eye.y + 0.8f, a.z + 0.4f};  // up in a corner, as an inset view swings round
    out.push_back({"corner of " + c.name, corner, 25, yawToward(corner, eye)});
  }
  for (const engine::VisibilityPortal& p : house.portals) {
    Vec3 a = t.transformPoint(p.min), b = t.transformPoint(p.max);
    Vec3 size = upper(a, b) - lower(a, b);
    Vec3 mid = centre(a, b);
    std::string what = "portal " + p.from + "-" + p.to;
    if (size.y < std::min(size.x, size.z)) {  // a stair opening: look up and down through it
      out.push_back({what + " from below", mid - Vec3{0, 1.2f, 0}, -50, 0});
      out.push_back({what + " from above", mid + Vec3{0, 1.5f, 0.5f}, 50, 180});
      continue;
    }
    float along = size.x < size.z ? 90.f : 0.f;  // facing through the opening
    Vec3 normal = size.x < size.z ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
    Vec3 eye{mid.x, std::min(a.y, b.y) + (size.y > 1.9f ? 1.4f : 0.6f), mid.z};
    for (float side : {-1.f, 1.f}) {
      out.push_back({what + " in the opening", eye, 0, along + (side < 0 ? 180 : 0)});
      Vec3 back = eye - normal * (2.5f * side);
      out.push_back({what + " through it", back, 0, along + (side < 0 ? 180 : 0) + 20});
    }
  }
  Vec3 mid = centre(lo, hi);
  float reach = std::max(hi.x - lo.x, hi.z - lo.z) * 0.5f + 7;
  for (int i = 0; i < 8; ++i) {
    float angle = i * 45 * engine::mathf::deg2rad;
    for (float height : {1.5f, 9.f}) {
      Vec3 eye{mid.x + reach * std::sin(angle), lo.y + height, mid.z + reach * std::cos(angle)};
      out.push_back({"outside " + std::to_string(i * 45), eye, height > 5 ? 25.f : 0.f, yawToward(eye, mid)});
    }
  }
  return out;
}

struct CellPictures : ::testing::Test {
  gametest::GameFixture f{"cell-pictures", PRANKHOUSE_SOURCE_ASSETS};
  engine::RenderSystem* render = nullptr;
  engine::Camera* eye = nullptr;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    engine::registerEngineTypes(f.e.types());
    engine::ModuleOptions window;
    window.headless = false;
    window.width = 640;
    window.height = 360;
    window.vsync = false;
    engine::installEngineSystems(f.e, window);
    engine::navigation(f.e)->setCacheDirectory("");
    render = f.e.system<engine::RenderSystem>();
    if (!render->hasWindow()) GTEST_SKIP() << "no GL window: " << render->windowError();
    render->setTargetFrameRate(0);
  }

  // The level as a player meets it after its start (played undrawn), then held still, seen
  // through a camera of the test's own with the adult's inset view and the map on over it.
  const engine::VisibilityCells* open(int episode, int level) {
    Constant::CurrEP = episode;
    PreferenceManager::setCurrentLevel(level);
    engine::SceneReport report;
    if (!f.e.loadSceneNow("GamePlay", report)) {
      ADD_FAILURE() << report.text();
      return nullptr;
    }
    render->setDrawing(false);
    for (int i = 0; i < 90; ++i) f.e.frame(1 / 60.f);
    f.e.time().timeScale = 0;
    render->setDrawing(true);
    for (engine::Camera* c : f.e.findObjectsOfType<engine::Camera>())
      if (c->rect.width >= 1 && c->rect.height >= 1) c->setEnabled(false);
    for (const char* inset : {"PipRig", "MapRig"})
      if (engine::SceneObject* rig = f.e.find(inset)) rig->setActive(true);
    engine::SceneObject* o = f.e.createObject("TestEye");
    eye = o->addComponent<engine::Camera>();
    eye->fieldOfView = 65;
    eye->nearClipPlane = 0.05f;
    eye->farClipPlane = 200;
    eye->backgroundColor = {0.56f, 0.74f, 0.92f, 1};
    for (engine::VisibilityCells* v : f.e.findObjectsOfType<engine::VisibilityCells>())
      if (v->isActiveAndEnabled()) return v;
    ADD_FAILURE() << "episode " << episode << "'s house has no cells";
    return nullptr;
  }

  engine::PixelImage shoot(const std::string& name, bool cells, int& occluded) {
    render->setCellCulling(cells);
    f.e.frame(1 / 60.f);
    f.e.frame(1 / 60.f);  // inset views are drawn every other frame
    occluded = render->lastFrameStats().occluded;
    std::string path = (std::filesystem::temp_directory_path() / ("prankhouse_cells_" + name + ".png")).string();
    EXPECT_TRUE(render->saveScreenshot(path));
    engine::PixelImage image;
    std::string error;
    EXPECT_TRUE(engine::loadImage(path, image, error)) << error;
    return image;
  }

  void comparePictures(int episode, int level) {
    const engine::VisibilityCells* house = open(episode, level);
    if (!house) return;
    int hidden = 0;
    double worst = 0;
    std::vector<Pose> all = poses(*house);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Pose& p = all[i];
      eye->transform().setPositionAndRotation(p.eye, engine::Quat::euler(p.pitch, p.yaw, 0));
      std::string name = "ep" + std::to_string(episode) + "_" + std::to_string(i);
      int occluded = 0, none = 0;
      engine::PixelImage whole = shoot(name + "_off", false, none);
      engine::PixelImage culled = shoot(name + "_on", true, occluded);
      engine::PixelImage again = shoot(name + "_off_again", false, none);
      ASSERT_EQ(culled.rgba.size(), whole.rgba.size());
      ASSERT_EQ(again.rgba.size(), whole.rgba.size());
      EXPECT_EQ(none, 0);
      hidden += occluded;
      // Pixels of things that move even while time stands still (a swinging chime) do not count.
      auto differs = [](const engine::PixelImage& a, const engine::PixelImage& b, std::size_t k) {
        for (int c = 0; c < 3; ++c)
          if (std::abs(int(a.rgba[k + c]) - int(b.rgba[k + c])) > 40) return true;
        return false;
      };
      std::vector<char> differ(culled.rgba.size() / 4);
      for (std::size_t k = 0; k < differ.size(); ++k)
        differ[k] = !differs(whole, again, k * 4) && differs(whole, culled, k * 4);
      // Where boxes meet, the whole picture shows a far object through a crack a few pixels wide
      // (a leak the cells happen to stop); a room or an object left out leaves a patch. Count the
      // pixels at the middle of a 7 by 7 patch that differs throughout.
      std::size_t holes = 0, differing = 0;
      for (char d : differ) differing += d != 0;
      int width = culled.width, height = culled.height, reach = 3;
      std::vector<char> across(differ.size());
      for (int y = 0; y < height; ++y)
        for (int x = reach; x < width - reach; ++x) {
          bool all = true;
          for (int dx = -reach; dx <= reach && all; ++dx) all = differ[std::size_t(y * width + x + dx)];
          across[std::size_t(y * width + x)] = all;
        }
      for (int y = reach; y < height - reach; ++y)
        for (int x = 0; x < width; ++x) {
          bool all = true;
          for (int dy = -reach; dy <= reach && all; ++dy) all = across[std::size_t((y + dy) * width + x)];
          holes += all;
        }
      worst = std::max(worst, double(differing) / double(differ.size()));
      EXPECT_LE(holes, 16u) << p.what << " at (" << p.eye.x << ", " << p.eye.y << ", " << p.eye.z << ") pitch "
                            << p.pitch << " yaw " << p.yaw << ": " << differing << " pixels differ, " << holes
                            << " of them in patches; see " << name;
    }
    EXPECT_GT(hidden, 0) << "the cells hid nothing";
    std::printf("episode %d: %zu views, %d meshes left out, worst %.4f%% of pixels differ\n", episode, all.size(),
                hidden, worst * 100);
  }
};

TEST_F(CellPictures, ParentsHouse) { comparePictures(1, 2); }
TEST_F(CellPictures, BrambleHouse) { comparePictures(2, 1); }
TEST_F(CellPictures, MysteryHouse) { comparePictures(3, 5); }

}  // namespace
