// Episode 1 around play, in the shipped game-play scene: level 12's race home after the perfume,
// level 10's phone call, which blinds Mom while it lasts, and level 14's closing shot, which the
// player turns round the plane.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Widgets.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game_test_support.h"

namespace {

struct Episode1 : gametest::FullGame {
  explicit Episode1(int level) : FullGame("ep1-play-" + std::to_string(level), PRANKHOUSE_SOURCE_ASSETS) {
    EXPECT_TRUE(startLevel(level));
  }
  engine::SceneObject& child() { return *e.find("Player"); }
  void putChildAt(const std::string& path) {
    child().transform().setPosition(object(path)->transform().position());
    run(0.3f);
  }
  std::string outcome() { return e.findWithTag("HUD")->getComponent<HUD>()->outcome(); }
};

// After the perfume the level is won by being back in the child's room before Mom reaches the
// washbasin; caught there when she gets to it first, she goes for the child and the fail screen
// follows 3 s later. Her sight is off, so that only the race decides.
TEST(Episode1Play, LevelTwelvesRaceHomeAfterThePerfume) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "back in its room" : "still in the bathroom");
    Episode1 g(12);
    engine::SceneObject& mom = *g.e.find("Mom");
    mom.findChild("Model/Sight")->setActive(false);
    // She starts at the washbasin; the child goes once she is at her dresser, as a player does.
    engine::SceneObject* dresser = g.object("Level12(Clone)/M1");
    auto away = [&] { return engine::Vec3::distance(mom.transform().position(), dresser->transform().position()); };
    for (int i = 0; i < 60 * 60 && away() > 1; ++i) g.e.frame(1 / 60.f);
    for (const char* on_the_way : {"HintStep0", "HintStep1", "UsePerfume"})
      g.putChildAt(std::string("Level12(Clone)/") + on_the_way);
    g.object("Canvas/HUD/Items/UsePanel/UseButton")->getComponent<engine::Button>()->click();
    g.run(3);
    ASSERT_EQ(g.outcome(), "none") << "trying it wins nothing yet";
    EXPECT_EQ(g.object("Canvas/HUD/Hint/Bar/Text")->getComponent<engine::Text>()->text,
              g.e.findObjectOfType<HintManager>()->HintArr.back())
        << "the hint bar sends the child home";
    if (home) {
      g.putChildAt("Level12(Clone)/Start");
      EXPECT_EQ(g.outcome(), "won") << "the moment it is back";
      continue;
    }
    const engine::Vec3 washbasin = g.object("Level12(Clone)/UsePerfume/Shows/RaceEnd")->transform().position();
    mom.getComponent<engine::NavMeshAgent>()->warp(washbasin);
    g.run(0.5f);
    EXPECT_EQ(mom.getComponent<engine::Animator>()->getInteger("State"), static_cast<int>(Enemy_States::Attack));
    EXPECT_EQ(g.outcome(), "none");
    g.run(3);
    EXPECT_EQ(g.outcome(), "failed");
  }
}

// Level 10: Mom looks about her until her phone rings; while she talks her sight and her detection
// cues are off, and when she hangs up both are back.
TEST(Episode1Play, LevelTensPhoneCallBlindsMomWhileItLasts) {
  Episode1 g(10);
  engine::SceneObject& mom = *g.e.find("Mom");
  auto* relay = mom.findChild("Relay")->getComponent<AlertComponent>();
  engine::SceneObject* sight = mom.findChild("Model/Sight");
  engine::SceneObject* call = g.object("Level10(Clone)/PhoneCall/OnThePhone");
  EXPECT_TRUE(sight->activeSelf());
  EXPECT_FALSE(call->activeInHierarchy());
  g.run(20.5f);
  EXPECT_TRUE(call->activeInHierarchy()) << "the phone rings";
  EXPECT_FALSE(sight->activeSelf());
  EXPECT_TRUE(relay->foundPlayer) << "her detection cues are off";
  g.run(15);  // her round goes on as she talks
  EXPECT_FALSE(sight->activeSelf());
  EXPECT_TRUE(relay->foundPlayer) << "her stops on the way keep them off";
  g.run(10.5f);
  EXPECT_FALSE(call->activeInHierarchy()) << "she hangs up";
  EXPECT_TRUE(sight->activeSelf());
  EXPECT_FALSE(relay->foundPlayer);
}

// Level 14's closing shot starts where it was framed, looking at the plane's circle, and a drag
// across the screen swings it round the circle at the same distance, still looking at it.
TEST(Episode1Play, LevelFourteensClosingShotCirclesThePlaneOnADrag) {
  Episode1 g(14);
  const std::string shot = "Level14(Clone)/FlyPlane/Shows/ClosingShot";
  engine::SceneObject& cam = *g.object(shot + "/ShotCamera");
  const engine::Vec3 framed = cam.transform().position();
  const engine::Vec3 circle = g.object(shot + "/PlaneCircle")->transform().position();
  // the plane flies as the child uses it at its spot: the shot begins
  g.putChildAt("Level14(Clone)/FlyPlane");
  g.object("Level14(Clone)/FlyPlane/Shows")->setActive(true);
  g.run(1.2f);
  ASSERT_TRUE(cam.activeInHierarchy());
  EXPECT_LT(engine::Vec3::distance(cam.transform().position(), framed), 0.3f) << "it starts as framed";
  const float distance = engine::Vec3::distance(framed, circle);
  auto* input = g.e.service<engine::Input>();
  input->touchDown(5, {900, 400});
  for (int i = 1; i <= 20; ++i) {
    input->touchMove(5, {900.0f - 15 * i, 400});
    g.e.frame(1 / 60.f);
  }
  input->touchUp(5, {600, 400});
  g.run(1);
  const engine::Vec3 now = cam.transform().position();
  EXPECT_GT(engine::Vec3::distance(now, framed), 1.0f) << "it swung round";
  EXPECT_NEAR(engine::Vec3::distance(now, circle), distance, 0.3f);
  const engine::Vec3 toCircle = (circle - now).normalized();
  EXPECT_GT(engine::Vec3::dot(cam.transform().forward(), toCircle), 0.98f) << "still looking at the plane";
}

}  // namespace
