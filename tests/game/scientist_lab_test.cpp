// The shipped crazy scientist's lab: what the lab's objects count, what the terminal takes, what
// its outcome screens lead to, and the sagging air conditioner.
#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/LevelFail.h"
#include "game/core/PreferenceManager.h"
#include "game/core/ScientistLab.h"
#include "game/interaction/ControlTerminal.h"
#include "game/interaction/ObjectInteraction.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

const std::string kAssets = PRANKHOUSE_TEST_FIXTURES "/../../assets";

struct Lab {
  Lab() : game("scientist-lab", kAssets) {
    game.f.e.onSceneSwitch = [this](const std::string& scene) { requested.push_back(scene); };
  }
  bool load() {
    if (!game.load(Constant::SCENE::GAME_PLAY_SCIENTIST)) return false;
    game.run(0.2f);
    lab = game.f.e.findObjectOfType<ScientistLab>();
    return lab != nullptr;
  }
  // The child's body stepped into a volume (and out again).
  void walkInto(const std::string& path) {
    engine::SceneObject* player = game.object("Player");
    player->transform().setPosition(game.object(path)->transform().position());
    game.run(0.2f);
    player->transform().setPosition({0, 0, -6});
    game.run(0.2f);
  }
  std::string counter() { return game.object("Canvas/HUD/LabCounter/Text")->getComponent<engine::Text>()->text; }
  bool active(const std::string& path) {
    engine::SceneObject* o = game.object(path, false);
    return o && o->activeInHierarchy();
  }
  HUD& hud() { return *game.object("Canvas/HUD")->getComponent<HUD>(); }
  void useTerminal() {
    game.object("Lab/Terminal/Console")->getComponent<ControlTerminal>()->onCollection();
    game.run(0.1f);
  }
  gametest::FullGame game;
  ScientistLab* lab = nullptr;
  std::vector<std::string> requested;
};

const char* kCounted[] = {"BrainJar", "TeslaCoil", "GlowingFlask", "Skull", "Blueprints"};

// Every object counts once however often the child walks by, the notebook once however often the
// pick button is pressed, and only all six open the terminal (which then wins at once).
TEST(ScientistLab, EachObjectCountsOnceAndAllOfThemOpenTheTerminal) {
  Lab l;
  ASSERT_TRUE(l.load());
  EXPECT_EQ(l.lab->target, 6);
  EXPECT_EQ(l.counter(), "FOUND\n0 / 6");
  for (const char* name : kCounted) {
    std::string path = std::string("Lab/Objects/") + name;
    l.walkInto(path + "/Count");
    l.walkInto(path + "/Count");
    EXPECT_FALSE(l.active(path + "/Marker")) << name;
  }
  EXPECT_EQ(Constant::objectsCounter, 5);
  EXPECT_EQ(l.counter(), "FOUND\n5 / 6");
  l.useTerminal();
  EXPECT_STREQ(l.hud().outcome(), "none");
  EXPECT_FALSE(l.active("Lab/Terminal/Ready"));

  for (int press = 0; press < 2; ++press) {
    l.hud().OnCollect();
    l.game.run(2.0f);
  }
  EXPECT_FALSE(l.active("Lab/Objects/Notebook"));
  EXPECT_EQ(Constant::objectsCounter, 6);
  EXPECT_EQ(l.counter(), "FOUND\n6 / 6");
  EXPECT_TRUE(l.lab->allFound());
  EXPECT_TRUE(l.active("Lab/Terminal/Ready"));
  l.useTerminal();
  EXPECT_STREQ(l.hud().outcome(), "won");
}

// Once everything is found the experiment overloads: the air conditioner over the machine tips
// forward by ten degrees, and stays a proper rotation.
TEST(ScientistLab, TheAirConditionerSagsOnceEverythingIsFound) {
  Lab l;
  ASSERT_TRUE(l.load());
  engine::SceneObject* unit = l.game.object("Lab/AC/Unit");
  const engine::Quat before = unit->transform().rotation();
  Constant::objectsCounter = l.lab->target;
  l.game.run(0.1f);
  ASSERT_TRUE(l.active("Lab/AC/Break"));
  const engine::Quat after = unit->transform().rotation();
  float dot = before.x * after.x + before.y * after.y + before.z * after.z + before.w * after.w;
  EXPECT_NEAR(2 * std::acos(std::min(1.0f, std::fabs(dot))) * 180 / 3.14159265f, 10, 0.1f);
  EXPECT_NEAR(after.x * after.x + after.y * after.y + after.z * after.z + after.w * after.w, 1, 1e-4f);
}

// The lab's cards: won, there is no Next and no episode's progress changes; Retry on either card
// plays the lab again (and leaves no level to replay for the next visit to "GamePlay").
TEST(ScientistLab, ItsCardsPlayTheLabAgainAndSaveNoProgress) {
  struct Case {
    bool won;
    const char* retry;
  };
  const Case cases[] = {{true, "Canvas/HUD/LevelWin/Card/Buttons/RetryButton"},
                        {false, "Canvas/HUD/LevelFail/Card/Buttons/RetryButton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.won ? "won" : "caught");
    Lab l;
    ASSERT_TRUE(l.load());
    Constant::CurrEP = 2;
    l.game.f.e.prefs().setInt("LevelLocked2", 3);
    l.game.f.e.prefs().setInt("Level2", 3);
    if (c.won) l.hud().ShowLevelWin();
    else l.hud().LevelFailed(0);
    l.game.run(0.5f);
    if (c.won) {
      EXPECT_FALSE(l.active("Canvas/HUD/LevelWin/Card/Buttons/NextButton"));
    }
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 3);
    EXPECT_EQ(PreferenceManager::getCurrentLevel(), 3);
    EXPECT_FALSE(PreferenceManager::getEpisodeComplete(2));
    ASSERT_TRUE(l.game.object(c.retry)->getComponent<engine::Button>()->click());
    l.game.run(0.1f);
    EXPECT_EQ(Constant::ReplayLevel, 0);
    ASSERT_FALSE(l.requested.empty());
    EXPECT_EQ(l.requested.back(), Constant::SCENE::GAME_PLAY_SCIENTIST);
  }
}

}  // namespace
