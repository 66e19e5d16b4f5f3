// The play screen's one layout: in the built game-play scene, no piece of the HUD covers another,
// nor lies under the ad banner, at the three screen shapes players have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/SimulatedAds.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/ui/hud/Radar.h"
#include "game/ui/hud/SecondaryCam.h"
#include "game_test_support.h"

namespace {

struct Piece {
  std::string path;
  engine::Rect rect;  // canvas units, y up
};

// The rect of an object in the units of a canvas of `canvasSize`, through the chain of parents
// (active or not).
engine::Rect canvasRect(const engine::SceneObject& o, engine::Vec2 canvasSize) {
  const engine::SceneObject* p = o.parent();
  engine::Rect parent = p && !p->getComponent<engine::Canvas>() ? canvasRect(*p, canvasSize)
                                                                 : engine::Rect{0, 0, canvasSize.x, canvasSize.y};
  const auto* rt = o.getComponent<engine::RectTransform>();
  if (!rt) return parent;
  engine::Rect r = rt->rectIn({parent.width, parent.height});
  return {parent.x + r.x, parent.y + r.y, r.width, r.height};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  const float e = 0.5f;  // touching edges are fine
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height && b.y + e < a.y + a.height;
}

// A camera's viewport (fractions of the screen) in canvas units.
engine::Rect canvasView(const engine::Rect& v, engine::Vec2 canvasSize) {
  return {v.x * canvasSize.x, v.y * canvasSize.y, v.width * canvasSize.x, v.height * canvasSize.y};
}

bool same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(HudLayout, NothingCoversAnythingAtTheThreeScreenShapes) {
  gametest::FullGame g("hud-layout", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.load("GamePlay"));
  auto* ui = g.e.system<engine::UiSystem>();
  engine::SceneObject* hud = g.e.find("Canvas/HUD");
  ASSERT_TRUE(ui && hud && g.e.findObjectOfType<SecondaryCam>());
  const auto* canvas = g.e.find("Canvas")->getComponent<engine::Canvas>();
  // Layers over the whole view, the modal cards, and holders whose pieces are checked one by one.
  const std::set<std::string> holders = {"Items", "UsePanel", "Hint", "PowerUps", "MapGroup"};
  // The aiming dot lies mid-view, the picture-in-picture's button and the map's mark of the child
  // on their views, and the key numbers over the furniture in view, by design.
  const std::set<std::string> skipped = {"AssistantLayer", "BannerSpace", "Inside", "PipButton", "MapMarker",
                                         "KeyNumber"};
  for (engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{1920, 1080}, engine::Vec2{1280, 960}}) {
    ui->setScreenSize(screen);
    ui->layout();
    float scale = canvas->scaleFactor(screen);
    engine::Vec2 size = canvas->size(screen);
    std::vector<Piece> pieces;
    engine::Rect banner = engine::SimulatedAds::bannerRect(screen, engine::BannerPosition::Top);
    auto screenToCanvas = [&](engine::Rect px) {  // pixels, top-left origin, y down
      return engine::Rect{px.x / scale, size.y - (px.y + px.height) / scale, px.width / scale, px.height / scale};
    };
    pieces.push_back({"the ad banner", screenToCanvas(banner)});
    // Every piece under the HUD, looking into the holders that only group pieces; layers over the
    // whole view (the look pad, the hiding shade, the modal cards and lessons) are not pieces.
    std::vector<engine::SceneObject*> open = {hud};
    while (!open.empty()) {
      engine::SceneObject* o = open.back();
      open.pop_back();
      for (engine::SceneObject* child : o->children()) {
        if (skipped.count(child->name())) continue;
        if (holders.count(child->name())) {
          open.push_back(child);
          continue;
        }
        engine::Rect r = canvasRect(*child, size);
        if (!child->getComponent<engine::RectTransform>() || r.width * r.height > 0.5f * size.x * size.y) continue;
        pieces.push_back({child->path(), r});
      }
    }
    // Views the game draws itself: the cameras' viewports (picture-in-picture, map) and the radar.
    for (const auto& o : g.e.objects())
      if (auto* camera = o->getComponent<engine::Camera>(); camera && camera->rect.width < 1)
        pieces.push_back({o->path() + " (view)", canvasView(camera->rect, size)});
    for (const auto& o : g.e.objects())
      if (auto* radar = o->getComponent<Radar>()) {
        float side = screen.x * radar->Size;
        engine::Vec2 c{radar->Radar_CustomLocation.x * screen.x, radar->Radar_CustomLocation.y * screen.y};
        pieces.push_back({"the radar", screenToCanvas({c.x - side / 2, c.y - side / 2, side, side})});
      }
    pieces.push_back({"the voice caption", canvasRect(*g.e.find("Canvas/HUD/AssistantLayer")->findChild("Caption"), size)});
    ASSERT_GE(pieces.size(), 14u) << "the pieces of the play screen were not found";
    for (const Piece& p : pieces) {
      SCOPED_TRACE(p.path);
      EXPECT_GE(p.rect.x, 0);
      EXPECT_GE(p.rect.y, 0);
      EXPECT_LE(p.rect.x + p.rect.width, size.x + 0.5f);
      EXPECT_LE(p.rect.y + p.rect.height, size.y + 0.5f);
    }
    // On a 4:3 screen the ad provider's standard banner, centred at the top, reaches over the
    // upper right corner of the views in the picture-in-picture's place (its button sits at the
    // lower one).
    const bool narrow = screen.x / screen.y < 1.5f;
    const engine::Rect pipPlace = canvasView(g.e.findObjectOfType<SecondaryCam>()->smallView, size);
    auto allowed = [&](const Piece& a, const Piece& b) {
      if (a.path.find("MapCam") != std::string::npos && b.path == "the radar") return true;  // the map takes the radar's place
      return narrow && a.path == "the ad banner" && same(b.rect, pipPlace);
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = i + 1; j < pieces.size(); ++j)
        if (!same(pieces[i].rect, pieces[j].rect) &&  // one spot for pieces shown one at a time
            !allowed(pieces[i], pieces[j]) && !allowed(pieces[j], pieces[i])) {
          EXPECT_FALSE(overlap(pieces[i].rect, pieces[j].rect))
              << pieces[i].path << " and " << pieces[j].path << " overlap at " << screen.x << "x" << screen.y;
        }
    // Grown for a reaction, the picture-in-picture lies under no button of the play screen: the
    // reaction is seen whole.
    const engine::Rect large = canvasView(g.e.findObjectOfType<SecondaryCam>()->largeView, size);
    // (The lessons of the first levels, the door's and the spinner's, are not played over.)
    const std::set<std::string> lessons = {"DoorOpenTutorial", "SpinnerPad"};
    for (const Piece& p : pieces) {
      engine::SceneObject* o = g.object(p.path, false);
      if (!o || lessons.count(o->name())) continue;
      if (o->getComponent<engine::Button>() || !o->getComponentsInChildren<engine::Button>(true).empty()) {
        EXPECT_FALSE(overlap(p.rect, large)) << "the grown view lies under " << p.path << " at " << screen.x << "x" << screen.y;
      }
    }
  }
}

TEST(HudLayout, ThePictureInPictureSitsInTheUpperLeftCornerAndGrowsToItsQuarter) {
  gametest::FullGame g("hud-layout-pip", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.load("GamePlay"));
  const SecondaryCam* pip = g.e.findObjectOfType<SecondaryCam>();
  ASSERT_NE(pip, nullptr);
  EXPECT_EQ(pip->smallView, (engine::Rect{0, 0.7f, 0.3f, 0.3f}));
  EXPECT_EQ(pip->largeView, (engine::Rect{0, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(pip->Cam->rect, pip->smallView) << "small when the level starts";
}

}  // namespace
