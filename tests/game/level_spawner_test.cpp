// The game-play scene deciding and building its level.
#include <gtest/gtest.h>

#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"
#include "engine/ui/Widgets.h"
#include "game_test_support.h"

namespace {

struct Play : gametest::FullGame {
  Play() : FullGame("play", PRANKHOUSE_TEST_FIXTURES "/game/enemy") {}
  LevelSpawner* spawner() { return e.findObjectOfType<LevelSpawner>(); }
  std::string hintText() { return e.find("Canvas/HUD/Hint/Bar/Text")->getComponent<engine::Text>()->text; }
};

TEST(LevelSpawner, ReplayLevelWinsOverTheSavedLevelOnceAndIsCleared) {
  Play p;
  PreferenceManager::setCurrentLevel(5);
  Constant::ReplayLevel = 3;
  ASSERT_TRUE(p.load("Play"));
  EXPECT_EQ(Constant::CurrLevel, 3);
  EXPECT_EQ(Constant::ReplayLevel, 0);
  p.run(0.1f);
  ASSERT_TRUE(p.spawner()->currentLevelObject);
  EXPECT_EQ(p.spawner()->currentLevelObject->gameObject().name(), "Level3(Clone)");
  // Level 3 keeps Mom out of it even though her route is authored.
  EXPECT_EQ(p.e.find("Mom"), nullptr);
  EXPECT_NE(p.e.find("Dad"), nullptr);
}

TEST(LevelSpawner, BuildsTheSavedLevelPlacesTheChildAndStartsTheHints) {
  Play p;
  PreferenceManager::setCurrentLevel(2);
  Constant::HintCount = 7;
  ASSERT_TRUE(p.load("Play"));
  p.run(0.1f);
  EXPECT_EQ(Constant::CurrLevel, 2);
  engine::SceneObject* player = p.e.find("Player");
  engine::Vec3 start = p.e.find("Level2(Clone)/Start")->transform().position();
  EXPECT_NEAR(player->transform().position().x, start.x, 0.05f);
  EXPECT_NEAR(player->transform().position().z, start.z, 0.05f);
  EXPECT_NEAR(p.e.find("Player/PlayerCam")->transform().eulerAngles().y, 20.0f, 0.5f);
  EXPECT_EQ(Constant::HintCount, 0);
  EXPECT_EQ(p.hintText(), "Second level hint.");
  // The route handed to Mom is the copy's, not the template's.
  auto* patrol = p.e.find("Mom")->getComponent<WayPointMovement>();
  ASSERT_FALSE(patrol->wayPointsData.empty());
  EXPECT_EQ(patrol->wayPointsData[0]->gameObject().parent()->name(), "Level2(Clone)");
}

TEST(LevelSpawner, EpisodeTwoHidesTheHintBarWithoutTouchingTheHintIndex) {
  Play p;
  Constant::CurrEP = 2;
  Constant::HintCount = 4;
  ASSERT_TRUE(p.load("Play"));
  p.run(0.1f);
  EXPECT_EQ(Constant::HintCount, 4);
  EXPECT_EQ(p.e.find("Canvas/HUD/Hint/Bar"), nullptr);
}

TEST(LevelSpawner, ALevelTheEpisodeDoesNotHaveLeadsBackToTheMenu) {
  Play p;
  Constant::CurrEP = 3;
  PreferenceManager::setCurrentLevel(4);  // episode 3 of this scene holds one level
  ASSERT_TRUE(p.load("Play"));
  p.run(0.1f);
  EXPECT_TRUE(p.e.log().contains("Episode 3 has no level 4"));
  EXPECT_FALSE(p.spawner() && p.spawner()->currentLevelObject);
}

// Each episode's house and people share the scene; only the played episode's are switched on, and
// its adults are the ones the level places.
TEST(LevelSpawner, EachEpisodePlaysInItsOwnHouseWithItsOwnAdults) {
  struct Case { int episode; const char* house; const char* away; const char* placed; };
  for (Case c : {Case{0, "House1", "House2", "Mom"}, Case{1, "House1", "House2", "Mom"}, Case{2, "House2", "House1", "Neighbor"}}) {
    SCOPED_TRACE(c.episode);
    Play p;
    Constant::CurrEP = c.episode;
    PreferenceManager::setCurrentLevel(1);
    ASSERT_TRUE(p.load("Episodes"));
    p.run(0.1f);
    EXPECT_NE(p.e.find(c.house), nullptr);
    EXPECT_EQ(p.e.find(c.away), nullptr);
    ASSERT_NE(p.e.find(c.placed), nullptr);
    auto* patrol = p.e.find(c.placed)->getComponent<WayPointMovement>();
    ASSERT_FALSE(patrol->wayPointsData.empty());
    EXPECT_EQ(patrol->wayPointsData[0]->gameObject().parent()->name(), "Level1(Clone)");
    if (c.episode == 2) {
      EXPECT_EQ(p.e.find("Mom"), nullptr);  // episode 1's adults stay out of her house
    }
  }
}

}  // namespace

// A template that carries an ExploreLevelData is built for exploring: the child is placed and the
// hint bar hidden, and the adults keep to where the scene holds them, without a patrol.
TEST(LevelSpawner, AnExplorationTemplateIsBuiltWithoutHintsOrPatrols) {
  Play p;
  Constant::CurrEP = 3;
  PreferenceManager::setCurrentLevel(2);
  ASSERT_TRUE(p.load("Play"));
  const engine::Vec3 momAt = p.e.find("Mom")->transform().position();
  p.run(2);
  ASSERT_NE(p.e.find("Explore(Clone)"), nullptr);
  EXPECT_NEAR(p.e.find("Player")->transform().position().x, 1, 0.05f);
  EXPECT_NEAR(p.e.find("Player")->transform().position().z, -5, 0.05f);
  EXPECT_EQ(p.e.find("Canvas/HUD/Hint/Bar"), nullptr);
  EXPECT_TRUE(p.e.find("Mom")->getComponent<WayPointMovement>()->wayPointsData.empty());
  EXPECT_LT(engine::Vec3::distance(p.e.find("Mom")->transform().position(), momAt), 0.05f);
}
