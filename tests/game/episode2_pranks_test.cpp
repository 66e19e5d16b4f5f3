// The pranks of episode 2's later levels in the shipped game-play scene: each placed as its use
// button places it, she walks into it, plays her reaction with its lines, and the level is won.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/Enemy_States.h"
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
};

const Prank kPranks[] = {
    {6, "HallOil", 61, int(Enemy_States::ShoutInFear), "lady_shout_in_fear", false},
    {6, "ChairSpot", 62, int(Enemy_States::VampireSlip), "lady_shout_in_fear", false},
    {7, "ThroneSpot", 72, int(Enemy_States::Screaming), "lady_pin", true},
    {7, "DoorBucket", 71, int(Enemy_States::AnimalTrap), "lady_animal_trap_after", true},
    {7, "BasketSpot", 0, int(Enemy_States::ShoutBeforeLeave), "lady_shout_before_leave", true},
    {8, "CookieSpot", 81, -1, "lady_shout_before_leave", true},
    {8, "ACSpot", 82, int(Enemy_States::Attack), "lady_shout_in_fear", true},
    {8, "JarSpot", 83, int(Enemy_States::FingerTrapped), "lady_mouse_trap_after", true},
};

TEST(Episode2Pranks, EachPrankPlacedDrawsHerInPlaysHerReactionAndWins) {
  for (const Prank& p : kPranks) {
    SCOPED_TRACE(std::string("level ") + std::to_string(p.level) + " " + p.spot);
    gametest::FullGame g("ep2-pranks", PRANKHOUSE_SOURCE_ASSETS);
    Constant::CurrEP = 2;
    PreferenceManager::setCurrentLevel(p.level);
    ASSERT_TRUE(g.load("GamePlay"));
    g.playStart();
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
    for (int i = 0; i < 60 * 150 && !hud->isLevelWon; ++i) {
      g.e.frame(1 / 60.f);
      states.insert(her->getInteger("State"));
      enlarged |= view->isExpanded;
    }
    EXPECT_EQ(enlarged, p.inView);
    if (p.state >= 0) EXPECT_TRUE(states.count(p.state)) << "her reaction never played";
    EXPECT_TRUE(hud->isLevelWon);
    bool heard = false;
    for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline()) heard |= entry.clip == p.clip;
    EXPECT_TRUE(heard) << p.clip;
  }
}

}  // namespace
