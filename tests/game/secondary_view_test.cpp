// The picture-in-picture view: growing and shrinking on resize, the level countdown and the
// episode that removes it; the radar's placement, range and generated ring.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/ui/hud/DiableSecondaryCam.h"
#include "game/ui/hud/MapPosition.h"
#include "game/ui/hud/Radar.h"
#include "game/ui/hud/SecondaryCam.h"
#include "sight_test_support.h"

namespace {

// A test house with the small view added. The camera object is kept inactive while its components
// are added and their fields filled in, so that the view finds its timer, level time and adult in
// place when it is activated. The label starts with a recognisable text, which lets a test tell
// that the countdown has not touched it.
struct View : sighttest::House {
  SecondaryCam* pip = nullptr;
  engine::Camera* cam = nullptr;
  engine::Text* label = nullptr;
  View(int levelTime = 0) {
    engine::SceneObject* o = e.createObject("PipCam");
    o->setActive(false);
    cam = o->addComponent<engine::Camera>();
    label = e.createObject("Timer")->addComponent<engine::Text>();
    label->text = "scene text";
    pip = o->addComponent<SecondaryCam>();
    pip->timer = label;
    pip->levelTime = levelTime;
    pip->neighborController = momCtrl;
    o->setActive(true);
  }
};

TEST(SecondaryView, AResizeGrowsTheViewToLargeAndTheNextShrinksItBack) {
  View v;
  // In both sizes y plus height is 1 and x is 0, so the view keeps one corner fixed while it
  // changes size.
  EXPECT_EQ(v.cam->rect, (engine::Rect{0, 0.7f, 0.3f, 0.3f})) << "small when the scene starts";
  v.pip->resize();
  int frames = 0;
  // The cap of 200 frames ends the loop even if the resize never finishes. The bounds inside it,
  // checked on each frame, catch a step that overshoots either size.
  while (v.pip->continueLoop && frames < 200) {
    v.e.frame(1 / 60.f);
    ++frames;
    EXPECT_GE(v.cam->rect.width, 0.3f - 1e-4f);
    EXPECT_LE(v.cam->rect.width, 0.5f + 1e-4f);
  }
  EXPECT_NEAR(frames, 26, 2) << "about 0.43 s at 60 frames a second";
  EXPECT_EQ(v.cam->rect, (engine::Rect{0, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(v.e.log().count("maximize"), 1) << "one log line per resize, not one per frame";
  // Two resizes in quick succession: large, then small again, from where the view is.
  v.pip->resize();
  // A tenth of a second is well short of the 0.43 s that a full resize takes, so each later call
  // interrupts one in progress. From large, the three calls aim at small, large and small again.
  v.run(0.1f);
  v.pip->resize();
  v.run(0.1f);
  v.pip->resize();
  v.run(2);
  EXPECT_FALSE(v.pip->isExpanded);
  EXPECT_EQ(v.cam->rect, (engine::Rect{0, 0.7f, 0.3f, 0.3f}));
}

TEST(SecondaryView, ACountdownShowsEachSecondAndFailsTheLevelWhenItRunsOut) {
  View v(3);
  // Sampling on the half second keeps clear of the ticks. The first tick comes 2 s in, so a level
  // time of 3 shows 2 at 2.5 s, 1 at 3.5 s and 0 at 4.5 s.
  v.run(1.5f);
  EXPECT_EQ(v.label->text, "scene text");
  v.run(1);
  EXPECT_EQ(v.label->text, "2");
  v.run(1);
  EXPECT_EQ(v.label->text, "1");
  EXPECT_EQ(v.outcome(), "none");
  v.run(1);
  EXPECT_EQ(v.label->text, "0");
  EXPECT_EQ(v.outcome(), "failed") << "the level fails as the label shows 0, 4 s in";
}

TEST(SecondaryView, NoCountdownWithoutTimeOrOnceTheLevelIsWon) {
  {
    View v(0);
    v.run(3);
    EXPECT_EQ(v.label->text, "scene text");
    EXPECT_EQ(v.outcome(), "none");
  }
  {
    View v(2);
    v.hud->ShowLevelCompleteAfterDelay();
    // A count from 2 would run out at 3 s, so 4 s is long enough to show that winning stopped it
    // from failing the level.
    v.run(4);
    EXPECT_EQ(v.outcome(), "won");
  }
}

// The view films the adult its rig follows, with its "+" beside it: both go while nobody is there to
// film (the adults off the stage) and when the view itself is switched off (a reaction that takes
// every other camera away), and come back with her.
TEST(SecondaryView, TheViewAndItsButtonShowOnlyWhileThereIsSomeoneToFilm) {
  sighttest::House h;
  engine::SceneObject* rig = h.e.createObject("PipRig");
  // The rig picks its adult by tag, which is how it can pass from Mom to Dad and back without
  // being told.
  rig->addComponent<MapPosition>()->targetTag = "Enemy";
  engine::SceneObject* view = h.e.createObject("PipCam", rig);
  view->setActive(false);
  engine::Camera* cam = view->addComponent<engine::Camera>();
  engine::SceneObject* button = h.e.createObject("Toggle");
  view->addComponent<SecondaryCam>()->expandButton = button;
  view->setActive(true);
  auto shown = [&] { return cam->isActiveAndEnabled() && button->activeInHierarchy(); };
  // This is stricter than the opposite of shown, which would also hold if just one of the two had
  // gone.
  auto hidden = [&] { return !cam->isActiveAndEnabled() && !button->activeInHierarchy(); };
  h.run(0.1f);
  EXPECT_TRUE(shown()) << "filming an adult";
  engine::SceneObject* dad = h.e.find("Dad");
  h.mom->setActive(false);
  h.run(0.1f);
  EXPECT_TRUE(shown()) << "on to Dad";
  dad->setActive(false);
  h.run(0.1f);
  EXPECT_TRUE(hidden()) << "both off the stage";
  h.mom->setActive(true);
  h.run(0.1f);
  EXPECT_TRUE(shown()) << "Mom back";
  view->setActive(false);
  h.run(0.1f);
  EXPECT_FALSE(button->activeInHierarchy()) << "the view switched off";
  view->setActive(true);
  h.run(0.1f);
  EXPECT_TRUE(shown()) << "the view back on";
}

TEST(SecondaryView, OneEpisodeRemovesTheView) {
  struct Case {
    int episodeNumber, playing;
    bool removed;
  };
  // Besides an exact match, episode number 1 also removes the view while CurrEP is 0. Number 0
  // does not act as a wildcard: the view stays during episode 3.
  for (Case c : {Case{2, 2, true}, Case{2, 1, false}, Case{1, 0, true}, Case{1, 1, true}, Case{0, 3, false}}) {
    gametest::GameFixture f("diable-view");
    // The episode must be set before the object is activated, because the view is removed during
    // activation and no frame is run before the check.
    Constant::CurrEP = c.playing;
    engine::SceneObject* o = f.e.createObject("View");
    o->setActive(false);
    o->addComponent<DiableSecondaryCam>()->episodeNumber = c.episodeNumber;
    o->setActive(true);
    EXPECT_EQ(!o->activeSelf(), c.removed) << "episode " << c.episodeNumber << " while playing " << c.playing;
  }
}

TEST(RadarLayout, EveryAnchorPlacesTheCentreAsTheTableSays) {
  Radar r;
  r._radarWidth = r._radarHeight = 256;
  const engine::Vec2 screen{1280, 720};
  struct Case {
    Radar::RadarLocations where;
    engine::Vec2 centre;
  };
  // Half of 256 is 128, so an edge anchor sits 128 pixels in from its edge, with y growing
  // downwards: the bottom row is 720 - 128 = 592. TopRight stands apart, 20 pixels further left
  // and 10 further down than that rule gives.
  const Case cases[] = {{Radar::RadarLocations::TopLeft, {128, 128}},    {Radar::RadarLocations::TopCenter, {640, 128}},
                        {Radar::RadarLocations::TopRight, {1132, 138}},  {Radar::RadarLocations::BottomLeft, {128, 592}},
                        {Radar::RadarLocations::BottomCenter, {640, 592}}, {Radar::RadarLocations::BottomRight, {1152, 592}},
                        {Radar::RadarLocations::Left, {128, 360}},       {Radar::RadarLocations::Center, {640, 360}},
                        {Radar::RadarLocations::Right, {1152, 360}}};
  for (const Case& c : cases) {
    r.Radar_Location = c.where;
    EXPECT_EQ(r.setRadarLocation(screen), c.centre) << static_cast<int>(c.where);
  }
  r.Radar_CustomLocation = {100, 50};
  r.Radar_Location = Radar::RadarLocations::Custom;
  EXPECT_EQ(r.setRadarLocation(screen), (engine::Vec2{100, 50}));
  // Ratios are multiplied by the screen size: 0.5 of 1280 is 640 and 0.25 of 720 is 180. Custom,
  // by contrast, takes its values as pixels.
  r.Radar_CustomLocation = {0.5f, 0.25f};
  r.Radar_Location = Radar::RadarLocations::CustomRatios;
  EXPECT_EQ(r.setRadarLocation(screen), (engine::Vec2{640, 180}));
}

TEST(RadarLayout, BlipsTurnWithTheViewAndStopAtTheScopesEdge) {
  Radar r;
  r._radarWidth = r._radarHeight = 256;
  r._radar_Center = {640, 592};
  r.ZoomLevel = 4;
  engine::Vec2 at;
  // Facing north: ten metres ahead is 40 pixels up, ten to the right 40 pixels right.
  ASSERT_TRUE(r.blipCorner({0, 0, 0}, {0, 0, 10}, 0, at));
  // The result is the blip's corner, 4.5 pixels from its centre on each axis, so adding that back
  // allows a comparison with the scope's centre. Ahead is up, and so a smaller y: 592 - 40 = 552.
  EXPECT_NEAR(at.x + 4.5f, 640, 1e-3f);
  EXPECT_NEAR(at.y + 4.5f, 552, 1e-3f);
  ASSERT_TRUE(r.blipCorner({0, 0, 0}, {10, 0, 0}, 0, at));
  EXPECT_NEAR(at.x + 4.5f, 680, 1e-3f);
  // Turned to face east: the thing to the east is ahead now.
  ASSERT_TRUE(r.blipCorner({0, 0, 0}, {10, 0, 0}, 90, at));
  EXPECT_NEAR(at.x + 4.5f, 640, 1e-3f);
  EXPECT_NEAR(at.y + 4.5f, 552, 1e-3f);
  // Range (256 - 2) / 2 / 4 = 31.75 m, height included; zoom 8 halves it.
  EXPECT_TRUE(r.blipCorner({0, 0, 0}, {0, 0, 31.75f}, 0, at));
  EXPECT_FALSE(r.blipCorner({0, 0, 0}, {0, 0, 31.8f}, 0, at));
  // On the ground 31.7 m would be inside the range, but 3 m of height makes it about 31.84 m, just
  // over 31.75.
  EXPECT_FALSE(r.blipCorner({0, 0, 0}, {0, 3, 31.7f}, 0, at));
  r.ZoomLevel = 8;
  EXPECT_FALSE(r.blipCorner({0, 0, 0}, {0, 0, 16}, 0, at));
}

TEST(RadarLayout, TheRingHasFourBandsAndClearCorners) {
  std::vector<std::uint8_t> rgba;
  Radar::CreateRoundTexture(rgba, 64, {1, 1, 0, 1}, {0, 1, 1, 1});
  // Red alone tells the two colours apart, since A has full red and B has none. Pixels are four
  // bytes each, stored row by row.
  auto red = [&](int x, int y) { return rgba[(y * 64 + x) * 4]; };
  auto alpha = [&](int x, int y) { return rgba[(y * 64 + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  // Going down column 32 towards the centre, rows 1, 10, 18 and 28 land in the four bands in turn,
  // about 31, 22, 14 and 4 pixels out.
  EXPECT_EQ(red(32, 1), 255) << "the outer band is A (yellow)";
  EXPECT_EQ(red(32, 10), 0) << "then B (cyan)";
  EXPECT_EQ(red(32, 18), 255);
  EXPECT_EQ(red(32, 28), 0) << "B at the centre";
}

}  // namespace
