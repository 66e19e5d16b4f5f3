// The pranks of episode 2's levels in the shipped game-play scene: each placed as its use
// button places it, she walks into it, plays her reaction with its lines, and the level is won.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameManagerScript.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemy/ANIMATION_STATES.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/WayPointMovementNPC.h"
#include "game/interaction/Rose.h"
#include "game/interaction/Interactable.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SecondaryCam.h"
#include "game_test_support.h"

namespace {

struct Prank {
  int level;
  const char* spot;   // the prank spot, under the level's copy
  int needs;          // the inventory id it asks for
  int state;          // her reaction's state (an Enemy_States), or -1 where the reaction sets none
  const char* clip;   // a line or sound of the reaction
  bool inView;        // the reaction enlarges the picture-in-picture view of her
  bool wins = true;   // false: a step of the level that something else wins
};

const Prank kPranks[] = {
    // levels 1 to 5: the doll taken from under the blanket, the toy rat in the kitchen, the cat on the sofa
    {1, "BedSpot", 0, int(Enemy_States::ShoutInFear), "lady_shout_in_fear", false},
    {3, "RatSpot", 32, -1, "lady_rat", false},
    {5, "SofaSpot", 51, -1, "lady_cat", true},
    {6, "HallOil", 61, int(Enemy_States::ShoutInFear), "lady_shout_in_fear", false},
    {6, "StoveSpot", 63, int(Enemy_States::Run), "lady_shout_in_fear", true},
    {6, "SnakeSpot", 0, -1, "lady_scream", false},
    // the hot seat: she sits, jumps up shouting, and the level goes on
    {6, "HotSeatSpot", 0, int(Enemy_States::ShoutBeforeLeave), "lady_shout_before_leave", false, false},
    {6, "ChairSpot", 62, int(Enemy_States::VampireSlip), "lady_shout_in_fear", false},
    {7, "ThroneSpot", 72, int(Enemy_States::Screaming), "lady_pin", true},
    {7, "DoorBucket", 71, int(Enemy_States::AnimalTrap), "lady_animal_trap_after", true},
    {7, "BasketSpot", 0, int(Enemy_States::ShoutBeforeLeave), "lady_shout_before_leave", true},
    {8, "CookieSpot", 81, -1, "lady_shout_before_leave", true},
    {8, "ACSpot", 82, int(Enemy_States::Attack), "lady_shout_in_fear", true},
    {8, "JarSpot", 83, int(Enemy_States::FingerTrapped), "lady_mouse_trap_after", true},
    {8, "BottleSpot", 0, int(Enemy_States::Run), "lady_shout_before_leave", false},
    // the pin on the armchair's seat meets her hip as she sits, not her body around it: she jumps
    // up with a yelp, and the level is won
    {8, "ArmchairSpot", 84, int(Enemy_States::PinReaction), "lady_pin", false},
};

TEST(Episode2Pranks, EachPrankPlacedDrawsHerInPlaysHerReactionAndWins) {
  for (const Prank& p : kPranks) {
    SCOPED_TRACE(std::string("level ") + std::to_string(p.level) + " " + p.spot);
    gametest::FullGame g("ep2-pranks", PRANKHOUSE_SOURCE_ASSETS);
    ASSERT_TRUE(g.startLevel(p.level, 2));
    const std::string level = "Ep2Level" + std::to_string(p.level) + "(Clone)/";
    engine::SceneObject* spot = g.object(level + p.spot);
    ASSERT_NE(spot, nullptr);
    g.e.findObjectOfType<GameManagerScript>()->AddKeyToInventory(p.needs);
    spot->getComponent<Interactable>()->onCollection();

    engine::Animator* her = g.e.find("Neighbor")->getComponent<engine::Animator>();
    HUD* hud = g.e.findObjectOfType<HUD>();
    auto* view = g.e.findWithTag("SecondaryCamera")->getComponent<SecondaryCam>();
    std::set<int> states;
    bool enlarged = false;
    const int frames = 60 * (p.wins ? 150 : 60);
    for (int i = 0; i < frames && !hud->isLevelWon; ++i) {
      g.e.frame(1 / 60.f);
      states.insert(her->getInteger("State"));
      enlarged |= view->isExpanded;
    }
    EXPECT_EQ(enlarged, p.inView);
    if (p.state >= 0) {
      EXPECT_TRUE(states.count(p.state)) << "her reaction never played";
    }
    EXPECT_EQ(hud->isLevelWon, p.wins);
    bool heard = false;
    for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline()) heard |= entry.clip == p.clip;
    EXPECT_TRUE(heard) << p.clip;
  }
}

// Level 5's chandelier hangs on until she walks under it with the cat on the sofa; then it falls,
// and the level is won three seconds after she came.
TEST(Episode2Pranks, TheChandelierFallsOnlyOnceTheCatIsOnTheSofa) {
  gametest::FullGame g("ep2-chandelier", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.startLevel(5, 2));
  engine::SceneObject* chandelier = g.e.findWithTag("Chandler");
  ASSERT_NE(chandelier, nullptr);
  const float hung = chandelier->transform().position().y;
  engine::SceneObject* her = g.e.find("Neighbor");
  engine::SceneObject* under = g.object("Ep2Level5(Clone)/UnderChandelier");
  ASSERT_NE(under, nullptr);
  auto* agent = her->getComponent<engine::NavMeshAgent>();
  HUD* hud = g.e.findObjectOfType<HUD>();
  auto stepUnder = [&] {
    agent->warp(under->transform().position() + engine::Vec3{0, 0, 3});
    g.run(0.2f);
    agent->warp(under->transform().position());
    g.run(0.5f);
  };
  stepUnder();
  EXPECT_TRUE(chandelier->getComponent<engine::Rigidbody>()->isKinematic);
  EXPECT_NEAR(chandelier->transform().position().y, hung, 1e-3f);

  g.object("Ep2Level5(Clone)/CatOnSofa")->setActive(true);
  stepUnder();
  g.run(1.5f);
  EXPECT_LT(chandelier->transform().position().y, hung - 1.0f) << "it never fell";
  EXPECT_FALSE(hud->isLevelWon);
  g.run(1.2f);
  EXPECT_TRUE(hud->isLevelWon);
}

// The old gentleman dozing by the bird bath snores until the basket's splash wakes him, and calls
// out a while after.
TEST(Episode2Guests, TheBasketsSplashWakesTheSleeperWhoCallsOutLater) {
  gametest::FullGame g("ep2-sleeper", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.startLevel(7, 2));
  const std::string level = "Ep2Level7(Clone)/";
  auto* snore = g.object(level + "Grandpa/Snore")->getComponent<engine::AudioSource>();
  g.run(1);
  EXPECT_TRUE(snore->isPlaying());
  g.object(level + "BasketSpot")->getComponent<Interactable>()->onCollection();
  engine::SceneObject* splash = g.object(level + "BasketSpot/Tipped/Splash");
  for (int i = 0; i < 60 * 60 && !splash->activeInHierarchy(); ++i) g.e.frame(1 / 60.f);
  ASSERT_TRUE(splash->activeInHierarchy()) << "she never came to the bird bath";
  g.run(0.1f);
  EXPECT_FALSE(snore->isPlaying());
  auto calledOut = [&] {
    for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline())
      if (entry.object.find("Grandpa/Wakes") != std::string::npos) return true;
    return false;
  };
  g.run(7.5f);
  EXPECT_FALSE(calledOut());
  g.run(0.6f);
  EXPECT_TRUE(calledOut());
}

}  // namespace

namespace {

// The tea party's guests: the rose left at Rosie's seat is hers, and she says thanks for it;
// Penelope tapped calls the strolling guest over to the child.
TEST(Episode2Guests, RosieTakesTheRoseAndPenelopeCallsTheOthersToTheChild) {
  gametest::FullGame g("ep2-guests", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.startLevel(7, 2));
  g.e.findObjectOfType<GameManagerScript>()->AddKeyToInventory(73);
  g.object("Ep2Level7(Clone)/RoseSpot")->getComponent<Interactable>()->onCollection();
  g.run(0.1f);
  auto* rose = g.object("Ep2Level7(Clone)/Rosie")->getComponent<GiveRose>();
  EXPECT_TRUE(rose->Rose->activeInHierarchy());
  EXPECT_EQ(g.object("Ep2Level7(Clone)/Rosie")->getComponent<engine::Animator>()->getInteger("State"),
            static_cast<int>(ANIMATION_STATES::Take_Flower));
  g.run(1.6f);
  bool thanked = false;
  for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline())
    thanked |= entry.object.find("Rosie/Thanks") != std::string::npos;
  EXPECT_TRUE(thanked);

  engine::SceneObject* child = g.e.findWithTag(Constant::TAG::PLAYER);
  const engine::Vec3 at = child->transform().position();
  g.object("Ep2Level7(Clone)/Penelope")->getComponent<NPC_Controller>()->onPointerClick();
  auto* guest = g.object("Ep2Level7(Clone)/Guest")->getComponent<WayPointMovementNPC>();
  EXPECT_TRUE(guest->isDistracted);
  EXPECT_LT(engine::Vec3::distance(guest->NavAgent->destination(), at), 0.01f);
}

}  // namespace
