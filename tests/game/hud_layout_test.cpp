// The play screen's one layout: in the built game-play scene, no piece of the HUD covers another,
// nor lies under the ad banner, at the three screen shapes players have.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/SimulatedAds.h"
#include "engine/ui/Ui.h"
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

bool same(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(HudLayout, NothingCoversAnythingAtTheThreeScreenShapes) {
  gametest::FullGame g("hud-layout", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.load("GamePlay"));
  auto* ui = g.e.system<engine::UiSystem>();
  engine::SceneObject* hud = g.e.find("Canvas/HUD");
  ASSERT_TRUE(ui && hud);
  const auto* canvas = g.e.find("Canvas")->getComponent<engine::Canvas>();
  // Layers over the whole view, the modal cards, and holders whose pieces are checked one by one.
  const std::set<std::string> layers = {"LookPad", "Inside", "Flash", "WaitingBg", "LevelWin", "LevelFail", "Pause",
                                        "AssistantLayer", "Items", "UsePanel", "Hint", "BannerSpace"};
  for (engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{1920, 1080}, engine::Vec2{1280, 960}}) {
    ui->setScreenSize(screen);
    ui->layout();
    float scale = canvas->scaleFactor(screen);
    engine::Vec2 size = canvas->size(screen);
    std::vector<Piece> pieces;
    engine::Rect banner = engine::SimulatedAds::bannerRect(screen, engine::BannerPosition::Top);
    pieces.push_back({"the ad banner", {banner.x / scale, size.y - (banner.y + banner.height) / scale,
                                        banner.width / scale, banner.height / scale}});
    std::vector<engine::SceneObject*> holders = {hud, g.e.find("Canvas/HUD/Items"), g.e.find("Canvas/HUD/Items/UsePanel"),
                                                 g.e.find("Canvas/HUD/Hint")};
    for (engine::SceneObject* holder : holders) {
      ASSERT_NE(holder, nullptr);
      for (engine::SceneObject* child : holder->children())
        if (!layers.count(child->name()) && child->getComponent<engine::RectTransform>())
          pieces.push_back({child->path(), canvasRect(*child, size)});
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
    for (std::size_t i = 0; i < pieces.size(); ++i)
      for (std::size_t j = i + 1; j < pieces.size(); ++j)
        if (!same(pieces[i].rect, pieces[j].rect))  // one spot for buttons shown one at a time
          EXPECT_FALSE(overlap(pieces[i].rect, pieces[j].rect))
              << pieces[i].path << " and " << pieces[j].path << " overlap at " << screen.x << "x" << screen.y;
  }
}

}  // namespace
