// The neighbour's mission objects on their own: the side table, the cage and the freed cat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "game/interaction/FreeCat.h"
#include "game/interaction/OpenCage.h"
#include "game/interaction/sideTable.h"
#include "game_test_support.h"

namespace {

engine::AudioClip silence(const std::string& name) {
  return engine::AudioClip::fromSamples(name, 1, 8000, std::vector<std::int16_t>(800, 0));
}

float yaw(engine::SceneObject& o) {
  float y = o.transform().localEulerAngles().y;
  return y > 180 ? y - 360 : y;
}

struct MissionObjects : ::testing::Test {
  gametest::FullGame g{"mission-objects", PRANKHOUSE_SOURCE_ASSETS};
  engine::SceneObject* make(const char* name, bool active = true) {
    engine::SceneObject* o = g.e.createObject(name);
    o->setActive(active);
    return o;
  }
};

// Its door swings open either way; only the table with the pictures in it shows them.
TEST_F(MissionObjects, TheSideTableOpensAndShowsThePicturesOnlyWhereTheyAre) {
  for (bool target : {false, true}) {
    SCOPED_TRACE(target ? "the pictures' table" : "another table");
    engine::SceneObject* door = make("Door");
    engine::SceneObject* pics = make("Pics", false);
    auto* table = make("Table")->addComponent<sideTable>();
    table->door = door;
    table->pics = pics;
    table->targetChokey = target;
    g.run(0.1f);
    table->onCollection();
    g.run(1.2f);
    EXPECT_NEAR(yaw(*door), 90, 1);
    EXPECT_EQ(pics->activeSelf(), target);
  }
}

// The cage's door turns on every use but creaks only the first time; the cat inside can be reached
// only once it is open.
TEST_F(MissionObjects, TheCageOpensItsDoorEachTimeAndCreaksOnce) {
  engine::SceneObject* door = make("CageDoor");
  engine::SceneObject* cat = make("Cat");
  auto* reach = cat->addComponent<engine::BoxCollider>();
  reach->isTrigger = true;
  engine::SceneObject* latch = make("Latch");
  auto* creak = latch->addComponent<engine::AudioSource>();
  creak->clip = silence("cage_open");
  auto* cage = latch->addComponent<OpenCage>();
  cage->mObject = door;
  cage->cageOpen = creak;
  cage->catCollider = reach;
  g.run(0.1f);
  EXPECT_FALSE(reach->enabled());
  cage->onCollection();
  g.run(1.2f);
  EXPECT_NEAR(yaw(*door), -90, 1);
  EXPECT_TRUE(reach->enabled());
  door->transform().setLocalEulerAngles({0, 0, 0});
  cage->onCollection();
  g.run(1.2f);
  EXPECT_NEAR(yaw(*door), -90, 1);
  int creaks = 0;
  for (const auto& entry : g.e.system<engine::AudioSystem>()->timeline()) creaks += entry.clip == "cage_open";
  EXPECT_EQ(creaks, 1);
}

// Taking the cat switches on what she does about it; the use button goes only once the key
// lesson is done, before that the lesson's prompt goes instead.
TEST_F(MissionObjects, TakingTheCatSwitchesOnHerReaction) {
  for (int lessonDone : {0, 1}) {
    SCOPED_TRACE(lessonDone ? "key lesson done" : "key lesson pending");
    PreferenceManager::setKeyTutorialValue(lessonDone);
    engine::SceneObject* button = make("UseButton");
    engine::SceneObject* prompt = make("Prompt");
    engine::SceneObject* reaction = make("Reaction", false);
    engine::SceneObject* body = make("CatBody");
    auto* cat = make("Cat")->addComponent<FreeCat>();
    cat->interactionBtn = button;
    cat->collectCanvas = prompt;
    cat->enemyReaction = reaction;
    cat->mObject = body;
    g.run(0.1f);
    cat->onCollection();
    g.run(0.1f);
    EXPECT_TRUE(reaction->activeSelf());
    EXPECT_EQ(button->activeSelf(), lessonDone == 0);
    EXPECT_EQ(prompt->activeSelf(), lessonDone == 1);
    g.run(2);
    EXPECT_FALSE(body->activeSelf()) << "the cat flew to the child";
  }
}

}  // namespace
