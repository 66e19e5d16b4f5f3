// What play-testers of the first episode ran into, played in the shipped game-play scene: the hide
// overlay, the briefing, the hint bar and its button, the win card's buttons and the caught shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/NeighbourController.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game_test_support.h"

namespace {

float right(const engine::Rect& r) { return r.x + r.width; }
float bottom(const engine::Rect& r) { return r.y + r.height; }

struct Episode1 : gametest::FullGame {
  explicit Episode1(int level) : FullGame("ep1-playtest-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS) {
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(level);
    EXPECT_TRUE(load("GamePlay"));
    run(0.5f);
  }
  bool shown(const std::string& path) { return object(path)->activeInHierarchy(); }
  // A finger on the button, as a player taps it: it must be shown and on top.
  void tap(const std::string& path) {
    auto* ui = e.system<engine::UiSystem>();
    ui->layout();
    engine::Vec2 p;
    std::string why;
    ASSERT_TRUE(ui->buttonPoint(*object(path)->getComponent<engine::Button>(), p, why)) << path << ": " << why;
    auto* input = e.service<engine::Input>();
    input->touchDown(3, p);
    run(0.05f);
    input->touchUp(3, p);
    run(0.05f);
  }
  engine::SceneObject& child() { return *e.find("Player"); }
  void putChildAt(const std::string& path) {
    child().transform().setPosition(object(path)->transform().position());
    run(0.2f);
  }
  std::string hint() { return object("Canvas/HUD/Hint/Bar/Text")->getComponent<engine::Text>()->text; }
  std::vector<std::string> hints() { return e.findObjectOfType<HintManager>()->HintArr; }
  engine::Rect rectOf(const std::string& path) {
    return object(path)->getComponent<engine::RectTransform>()->screenRect();
  }
};

TEST(Episode1Playtest, HidingDarkensTheViewOnlyWhileHiddenAndTheButtonSaysWhatItDoes) {
  Episode1 g(2);
  g.playStart();
  g.putChildAt("House/Rooms/Kitchen/PantryHide");
  auto word = [&] { return g.object("Canvas/HUD/Items/HideButton/Label")->getComponent<engine::Text>()->text; };
  EXPECT_EQ(word(), GameManagerScript::kHideWord);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(g.shown("Canvas/HUD/Inside"));
    // What shows in the open is the aiming dot, not a shade over the view.
    EXPECT_LT(g.rectOf("Canvas/HUD/Inside").width, 40);
    g.tap("Canvas/HUD/Items/HideButton");
    EXPECT_TRUE(g.shown("Canvas/HUD/HideMode"));
    EXPECT_FALSE(g.shown("Canvas/HUD/Inside"));
    EXPECT_EQ(g.object("Canvas/HUD/HideMode/Card/Text")->getComponent<engine::Text>()->text,
              GameManagerScript::kHiddenText);
    EXPECT_EQ(word(), GameManagerScript::kUnhideWord);
    g.run(1);
    g.tap("Canvas/HUD/Items/HideButton");
    EXPECT_FALSE(g.shown("Canvas/HUD/HideMode")) << "the shade goes with the hiding";
    EXPECT_EQ(word(), GameManagerScript::kHideWord);
    g.run(0.5f);
  }
}

TEST(Episode1Playtest, WhileTheBriefingIsUpTheChildStandsAndThePlayControlsAreAway) {
  Episode1 g(3);
  auto* walking = g.child().getComponent<Controller3DExample>();
  const engine::Vec3 start = g.child().transform().position();
  for (const char* control : {"Canvas/HUD/Joystick", "Canvas/HUD/Items", "Canvas/HUD/PauseButton"})
    EXPECT_FALSE(g.shown(control)) << control;
  EXPECT_EQ(walking->movementSpeed, 0);
  walking->MoveWithEvent({0, 1, 0});  // even a push forward moves nothing
  g.run(1);
  EXPECT_LT(engine::Vec3::distance(g.child().transform().position(), start), 0.05f);
  g.playStart();
  for (const char* control : {"Canvas/HUD/Joystick", "Canvas/HUD/Items", "Canvas/HUD/PauseButton"})
    EXPECT_TRUE(g.shown(control)) << control;
  EXPECT_EQ(walking->movementSpeed, 3);
}

// Each mission step moves the bar to the hint for the next one; the last hint shows before the
// last step and the win says "Good Job.". The step volumes lie where every way passes.
TEST(Episode1Playtest, TheHintBarKeepsInStepInLevelsEightAndNine) {
  {
    Episode1 g(8);
    g.playStart();
    const auto hints = g.hints();
    ASSERT_EQ(hints.size(), 3u);  // the kitchen, the cake, the coffee
    EXPECT_EQ(g.hint(), hints[0]);
    // In by the game room's door to the kitchen, the way the nav path goes from the hall.
    g.child().transform().setPosition({-8.5f, 0, 7.6f});
    g.run(0.3f);
    EXPECT_EQ(g.hint(), hints[1]);
  }
  {
    Episode1 g(9);
    g.playStart();
    g.e.find("Mom")->findChild("Model")->findChild("Sight")->setActive(false);  // she looks away
    const auto hints = g.hints();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(g.hint(), hints[0]);
    g.putChildAt("Level9(Clone)/KitchenKey");
    g.tap("Canvas/HUD/Items/UsePanel/UseButton");
    g.run(2);
    EXPECT_EQ(g.hint(), hints[1]);
    g.putChildAt("Level9(Clone)/KitchenLock");
    g.tap("Canvas/HUD/Items/UnlockButton");
    g.run(1.5f);
    g.putChildAt("Level9(Clone)/Chocolates");
    g.tap("Canvas/HUD/Items/UsePanel/UseButton");
    g.run(1);
    EXPECT_EQ(g.hint(), HintManager::kDoneText);
  }
}

TEST(Episode1Playtest, TheHintButtonSlidesTheBarOffTheScreenAndBack) {
  Episode1 g(4);
  g.playStart();
  const float top = g.rectOf("Canvas/HUD/Hint/Bar").y;
  EXPECT_GT(top, 0);
  g.tap("Canvas/HUD/Hint/HintButton");
  g.run(4.2f);
  g.e.system<engine::UiSystem>()->layout();
  EXPECT_LE(bottom(g.rectOf("Canvas/HUD/Hint/Bar")), 0) << "slid out above the screen";
  EXPECT_TRUE(g.shown("Canvas/HUD/Hint/HintButton")) << "the button stays to bring it back";
  g.tap("Canvas/HUD/Hint/HintButton");
  g.run(4.2f);
  g.e.system<engine::UiSystem>()->layout();
  EXPECT_NEAR(g.rectOf("Canvas/HUD/Hint/Bar").y, top, 0.5f);
}

// The win card's buttons lie on the card and centred on it, with or without Next, on the
// screens players have.
TEST(Episode1Playtest, TheWinCardsButtonsSitCentredOnTheCardOnEveryScreen) {
  Episode1 g(5);
  auto* ui = g.e.system<engine::UiSystem>();
  g.object("Canvas/HUD/LevelWin")->setActive(true);
  const std::string card = "Canvas/HUD/LevelWin/Card", row = card + "/Buttons/";
  for (engine::Vec2 screen : {engine::Vec2{1280, 720}, engine::Vec2{1920, 1080}, engine::Vec2{1280, 960}}) {
    for (bool next : {true, false}) {
      SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + (next ? " with Next" : ""));
      g.object(row + "NextButton")->setActive(next);
      ui->setScreenSize(screen);
      ui->layout();
      const engine::Rect c = g.rectOf(card);
      float left = 1e9f, rightmost = -1e9f;
      for (const char* b : {"HomeButton", "RetryButton", "NextButton"}) {
        if (!g.shown(row + b)) continue;
        const engine::Rect r = g.rectOf(row + b);
        EXPECT_GE(r.x, c.x) << b;
        EXPECT_LE(right(r), right(c)) << b;
        EXPECT_GE(r.y, c.y) << b;
        EXPECT_LE(bottom(r), bottom(c)) << b;
        left = std::min(left, r.x);
        rightmost = std::max(rightmost, right(r));
      }
      EXPECT_NEAR((left + rightmost) / 2, c.x + c.width / 2, 1.0f);
    }
  }
}

// Caught: the camera ends a step away from the adult, looking at its face, with nothing in between.
TEST(Episode1Playtest, TheCaughtShotFramesTheAdultsFaceFromAStepAway) {
  Episode1 g(1);
  g.playStart();
  engine::SceneObject& dad = *g.e.find("Dad");
  // The child stands in the open yard, 6 m before Dad, who turns and runs at it.
  engine::Vec3 at = dad.transform().position() + engine::Vec3{0, 0, 6};
  g.child().transform().setPosition(at);
  g.run(0.2f);
  dad.getComponent<NeighbourController>()->Alert(engine::Ref<engine::SceneObject>(&g.child()));
  g.run(6);
  ASSERT_STREQ(g.e.findWithTag("HUD")->getComponent<HUD>()->outcome(), "failed");
  engine::SceneObject& camera = *g.e.findWithTag("MainCamera");
  const engine::Vec3 eye = camera.transform().position();
  const engine::Vec3 face = g.e.findWithTag("DadHead")->transform().position() + engine::Vec3{0, 0.13f, 0};
  engine::Vec3 flat = eye - dad.transform().position();
  flat.y = 0;
  EXPECT_GT(flat.length(), 1.2f) << "outside the adult's body";
  EXPECT_LT(flat.length(), 2.2f);
  const engine::Vec3 toFace = (face - eye).normalized();
  const float degrees = std::acos(std::min(1.0f, engine::Vec3::dot(camera.transform().forward(), toFace))) * 57.3f;
  EXPECT_LT(degrees, 12) << "the face is in the middle of the view";
}

// Caught with Dad's face turned off his body (a waypoint's facing leaves the model so) or with a
// wall at the child's back: he turns his face to the child and the whole of it is in the picture.
TEST(Episode1Playtest, TheCaughtShotShowsTheWholeFaceTurnedToTheChild) {
  struct Case {
    const char* what;
    float modelYaw;          // the model's turn off the body, degrees
    engine::Vec3 childAt;    // where the child stands (world); Dad comes from 6 m south
  } cases[] = {{"open yard, face turned away", 100, {-8, 0, -8}},
               {"back to the house wall", 0, {-3, 0, -0.7f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Episode1 g(1);
    g.playStart();
    engine::SceneObject& dad = *g.e.find("Dad");
    g.child().transform().setPosition(c.childAt);
    dad.getComponent<engine::NavMeshAgent>()->warp(c.childAt + engine::Vec3{0, 0, -6});
    dad.findChild("Model")->transform().setLocalEulerAngles({0, c.modelYaw, 0});
    g.run(0.2f);
    dad.getComponent<NeighbourController>()->Alert(engine::Ref<engine::SceneObject>(&g.child()));
    g.run(6);
    ASSERT_STREQ(g.e.findWithTag("HUD")->getComponent<HUD>()->outcome(), "failed");
    engine::SceneObject& camera = *g.e.findWithTag("MainCamera");
    engine::SceneObject& head = *g.e.findWithTag("DadHead");
    engine::Vec3 toCamera = camera.transform().position() - head.transform().position();
    engine::Vec3 facing = head.transform().forward();
    toCamera.y = facing.y = 0;
    const float faceAngle = std::acos(engine::Vec3::dot(toCamera.normalized(), facing.normalized())) * 57.3f;
    EXPECT_LT(faceAngle, 20) << "he looks at the child";
    const float halfView = camera.getComponent<engine::Camera>()->fieldOfView / 2;
    for (float y : {-0.05f, 0.3f}) {  // the chin and the top of the head
      const engine::Vec3 point = head.transform().position() + engine::Vec3{0, y, 0};
      const engine::Vec3 to = (point - camera.transform().position()).normalized();
      const float off = std::acos(std::min(1.0f, engine::Vec3::dot(camera.transform().forward(), to))) * 57.3f;
      EXPECT_LT(off, halfView - 3) << "height " << y << " in the picture";
    }
  }
}

// Mom wears one of her dresses in each level, drawn at random when she comes in.
TEST(Episode1Playtest, MomWearsOneOfHerDresses) {
  const std::vector<std::string> dresses = {"mom_dress_checks.png", "mom_dress_dots.png", "mom_dress_stripes.png"};
  std::set<std::string> worn;
  for (int seed : {1, 2, 3, 4, 5, 6}) {
    Episode1 g(2);
    g.e.random().setSeed(seed);
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.5f);
    const std::string dress = g.object("Mom/Model/Body/Torso")->getComponent<engine::MeshRenderer>()->material.texture.name;
    EXPECT_NE(std::find(dresses.begin(), dresses.end(), dress), dresses.end()) << dress;
    worn.insert(dress);
  }
  EXPECT_GT(worn.size(), 1u) << "the same dress whatever the draw";
}

}  // namespace

// Caught and retried: the "+" of the picture-in-picture view goes with the other controls from the
// caught shot on, and Retry's loading cover stays up with its bar filling until the level comes
// back, rather than switching at once.
TEST(Episode1Playtest, CaughtTheViewsButtonGoesAndRetryLoadsBehindAFillingBar) {
  Episode1 g(2);
  g.playStart();
  ASSERT_TRUE(g.shown("Canvas/HUD/PipButton"));
  engine::SceneObject& dad = *g.e.find("Dad");
  g.child().transform().setPosition(dad.transform().position() + engine::Vec3{0, 0, 2});
  g.run(0.2f);
  dad.getComponent<NeighbourController>()->Alert(engine::Ref<engine::SceneObject>(&g.child()));
  g.run(1.5f);
  EXPECT_FALSE(g.shown("Canvas/HUD/PipButton")) << "during the caught shot";
  g.run(5);
  ASSERT_TRUE(g.shown("Canvas/HUD/LevelFail"));

  g.object("Canvas/HUD/LevelFail/Card/Buttons/RetryButton")->getComponent<engine::Button>()->click();
  // The old scene's objects go with the switch, and these references with them.
  engine::Ref<engine::SceneObject> cover(g.object("Canvas/HUD/LevelFail/Wait"));
  engine::Ref<engine::Image> fill(g.object("Canvas/HUD/LevelFail/Wait/LoadingBar/Fill")->getComponent<engine::Image>());
  std::vector<float> fills;
  for (int frame = 0; frame < 30 && fill && cover->activeInHierarchy(); ++frame) {
    fills.push_back(fill->fillAmount());
    g.e.frame(1 / 60.f);
  }
  ASSERT_GE(fills.size(), 3u) << "the cover shows for a few frames";
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_GT(fills.back(), fills.front()) << "the bar fills";
  EXPECT_FALSE(fill) << "the level is loaded again";
  g.run(0.5f);
  EXPECT_STREQ(g.e.findWithTag("HUD")->getComponent<HUD>()->outcome(), "none");
  EXPECT_EQ(Constant::CurrLevel, 2);
}
