// The level triggers and areas on small fixtures: who arms them, what they do at once and when the
// level is won; the level-bounding area's doors; the room volumes' cameras.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/CheckPoint.h"
#include "game/core/Constant.h"
#include "game/core/ExitCollider.h"
#include "game/core/Finish.h"
#include "game/core/Gravity.h"
#include "game/core/Level6Cutout.h"
#include "game/core/LevelBoundedArea.h"
#include "game/core/LevelEndingSituation.h"
#include "game/core/PreferenceManager.h"
#include "game/core/RoomTrigger.h"
#include "game/enemy/EnemyCam.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

// Calls the trigger handlers directly instead of moving bodies into volumes, then steps frames and
// reads what changed. The Triggers fixture supplies the tweens, a tagged HUD whose isLevelWon
// tells of a win, and one walker collider that plays the neighbour, Mom or the child in turn. Each
// test builds its objects, runs a few frames so that they are up, and only then calls handlers or
// checks timings.
struct Triggers {
  explicit Triggers(const char* name) : f(name) {
    engine::installTweens(f.e);
    engine::SceneObject* o = f.e.createObject("HUD");
    o->setTag(Constant::TAG::HUD);
    hud = o->addComponent<HUD>();
    walker = f.e.createObject("Walker")->addComponent<engine::BoxCollider>();
    walker->isTrigger = true;
  }
  void run(float seconds) {
    // The added half rounds to the nearest frame: 0.1 s gives 6 frames, and a product just under a
    // whole number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) f.e.frame(1 / 60.f);
  }
  // Returns the same collider each time under a new identity, so an earlier reference changes with
  // it. Leaving out the tag also clears the one set by the previous call.
  engine::BoxCollider& as(const char* name, const char* tag = "Untagged") {
    walker->gameObject().setName(name);
    walker->gameObject().setTag(tag);
    return *walker;
  }
  gametest::GameFixture f;
  HUD* hud;
  engine::BoxCollider* walker;
};

// Finish and Gravity wait for the neighbour, and only once their arming object is active.
TEST(LevelTriggers, FinishAndGravityWaitForTheArmedNeighbour) {
  for (bool gravity : {false, true}) {
    SCOPED_TRACE(gravity ? "Gravity" : "Finish");
    Triggers t("triggers-neighbour");
    engine::SceneObject* arm = t.f.e.createObject("Arm");
    arm->setActive(false);
    engine::SceneObject* chandelier = t.f.e.createObject("Chandelier");
    // Gravity is handed only cat and point, never this object, so it has to find the chandelier in
    // the scene by itself.
    chandelier->setTag("Chandler");
    auto* body = chandelier->addComponent<engine::Rigidbody>();
    // Held still at first, so that the checks after the neighbour enters show that the trigger
    // released it.
    body->isKinematic = true;
    body->useGravity = false;
    engine::SceneObject* point = t.f.e.createObject("Point");
    engine::SceneObject* volume = t.f.e.createObject("Volume");
    engine::Component* trigger;
    if (gravity) {
      auto* g = volume->addComponent<Gravity>();
      g->cat = arm;
      g->point = point;
      trigger = g;
    } else {
      volume->addComponent<Finish>()->reached = arm;
      trigger = volume->getComponent<Finish>();
    }
    t.run(0.1f);
    trigger->onTriggerEnter(t.as("Neighbor"));  // not armed yet
    arm->setActive(true);                        // armed while it stays inside: still nothing
    // This wait has to stay longer than both kWinDelay values, or a win wrongly started by the
    // early entry would go unseen.
    t.run(11);
    EXPECT_FALSE(t.hud->isLevelWon);
    trigger->onTriggerEnter(t.as("Mom", "Enemy"));  // anyone but the neighbour
    t.run(11);
    EXPECT_FALSE(t.hud->isLevelWon);
    trigger->onTriggerEnter(t.as("Neighbor"));
    float delay = gravity ? Gravity::kWinDelay : Finish::kWinDelay;
    // No frame has run since the handler, so the drop must happen inside the call; only the win is
    // delayed.
    if (gravity) {
      EXPECT_FALSE(point->activeSelf());
      EXPECT_FALSE(body->isKinematic);
      EXPECT_TRUE(body->useGravity);
    }
    // Brackets the win to within 0.2 s either side of the delay.
    t.run(delay - 0.2f);
    EXPECT_FALSE(t.hud->isLevelWon);
    t.run(0.4f);
    EXPECT_TRUE(t.hud->isLevelWon);
  }
}

TEST(LevelTriggers, ACheckPointWinsAtOnceSwitchesItselfOffAndFlashesASecondLater) {
  Triggers t("triggers-checkpoint");
  engine::SceneObject* o = t.f.e.createObject("CheckPoint");
  auto* volume = o->addComponent<engine::BoxCollider>();
  volume->isTrigger = true;
  auto* point = o->addComponent<CheckPoint>();
  engine::SceneObject* flash = t.f.e.createObject("Flash");
  flash->setActive(false);
  point->flashCam = flash;
  t.run(0.1f);
  point->onTriggerEnter(t.as("Mom", "Enemy"));
  EXPECT_FALSE(t.hud->isLevelWon);
  point->onTriggerEnter(t.as("Child", Constant::TAG::PLAYER));
  // The win and the disabled collider are read with no frame in between, unlike the flash, which
  // must come between 0.9 and 1.1 s.
  EXPECT_TRUE(t.hud->isLevelWon);
  EXPECT_FALSE(volume->enabled());
  t.run(0.9f);
  EXPECT_FALSE(flash->activeSelf());
  t.run(0.2f);
  EXPECT_TRUE(flash->activeSelf());
}

// The saved current level picks the list in episode 1; other episodes leave every door alone.
TEST(LevelTriggers, TheLevelBoundingAreaLocksTheDoorsOfTheSavedLevel) {
  struct Case {
    int episode, savedLevel;
    bool first, third;  // the level-1 door and the level-3 door locked
  };
  // Episode 0 counts as episode 1: saved level 3 locks the third door under both, but nothing
  // under episode 2. Level 5 matches neither of the two lists filled here, so both doors stay open
  // to use.
  for (Case c : {Case{1, 1, true, false}, Case{1, 3, false, true}, Case{0, 3, false, true}, Case{1, 5, false, false},
                 Case{2, 3, false, false}}) {
    SCOPED_TRACE("episode " + std::to_string(c.episode) + ", saved level " + std::to_string(c.savedLevel));
    Triggers t("triggers-bounded");
    Constant::CurrEP = c.episode;
    PreferenceManager::setCurrentLevel(c.savedLevel);
    auto door = [&](const char* name) { return t.f.e.createObject(name)->addComponent<DoorManual>(); };
    DoorManual* first = door("First");
    DoorManual* third = door("Third");
    engine::SceneObject* o = t.f.e.createObject("Area");
    // Kept inactive while the lists are filled, so that the area first comes alive with its doors
    // already assigned.
    o->setActive(false);
    auto* area = o->addComponent<LevelBoundedArea>();
    area->doorsGameObjects = {&first->gameObject()};
    area->doorsGameObjects3 = {&third->gameObject()};
    o->setActive(true);
    t.run(0.05f);
    EXPECT_EQ(first->isClosedDoor, c.first);
    EXPECT_EQ(third->isClosedDoor, c.third);
  }
}

TEST(LevelTriggers, OpeningSetUpsHideTheHudAndBringItBackOnTime) {
  Triggers t("triggers-setups");
  engine::SceneObject* joystick = t.f.e.createObject("Joystick");
  engine::SceneObject* items = t.f.e.createObject("Items");
  t.hud->hudElements = {joystick, items};
  engine::SceneObject* part1 = t.f.e.createObject("Part1");
  engine::SceneObject* part2 = t.f.e.createObject("Part2");
  part2->setActive(false);
  engine::SceneObject* spinner = t.f.e.createObject("Spinner");
  spinner->setActive(false);
  auto* cut = t.f.e.createObject("Cutout")->addComponent<Level6Cutout>();
  cut->part1 = part1;
  cut->part2 = part2;
  t.f.e.createObject("Ending")->addComponent<LevelEndingSituation>()->spinner = spinner;
  t.run(0.1f);
  EXPECT_FALSE(joystick->activeSelf());
  EXPECT_FALSE(items->activeSelf());
  // Times add up from the first frame: the spinner is due by 0.1 + 1.6 = 1.7 s, the swap of parts
  // and the HUD's return by 2.1 s.
  t.run(1.6f);
  EXPECT_TRUE(spinner->activeSelf());
  t.run(0.4f);
  EXPECT_FALSE(part1->activeSelf());
  EXPECT_TRUE(part2->activeSelf());
  EXPECT_TRUE(items->activeSelf());
  EXPECT_TRUE(joystick->activeSelf());  // the whole HUD comes back, not only its second element
}

TEST(LevelTriggers, AnExitSwitchesTheEntranceOnOnceAndRoomsShowTheirAdultsCamera) {
  Triggers t("triggers-areas");
  engine::SceneObject* entrance = t.f.e.createObject("Entrance");
  entrance->setActive(false);
  auto* exit = t.f.e.createObject("Exit")->addComponent<ExitCollider>();
  exit->entranceCollider = entrance;
  t.run(0.1f);
  // Moved away from 1 so that the reset on leaving can be seen; no frames run at this speed.
  t.f.e.time().timeScale = 0.5f;
  exit->onTriggerEnter(t.as("Mom", "Enemy"));
  EXPECT_FALSE(entrance->activeSelf());
  exit->onTriggerEnter(t.as("Child", Constant::TAG::PLAYER));
  EXPECT_TRUE(entrance->activeSelf());
  EXPECT_FALSE(exit->gameObject().activeSelf());
  // The exit object is already switched off here, yet a direct call still reaches the handler,
  // which must restore normal speed.
  exit->onTriggerExit(t.as("Child", Constant::TAG::PLAYER));
  EXPECT_EQ(t.f.e.time().timeScale, 1.0f);

  auto* cams = t.f.e.createObject("Cams")->addComponent<EnemyCam>();
  for (int i = 0; i < 3; ++i) cams->CamArray.push_back(t.f.e.createObject("Cam" + std::to_string(i)));
  auto* room = t.f.e.createObject("Room")->addComponent<RoomTrigger>();
  // The id is an index into CamArray: Mom entering room 1 turns camera 0 off and camera 1 on,
  // while the child entering leaves camera 0 as it was.
  room->id = 1;
  room->enemyCamController = cams;
  room->onTriggerEnter(t.as("Child", Constant::TAG::PLAYER));
  EXPECT_TRUE(cams->CamArray[0]->activeSelf());
  room->onTriggerEnter(t.as("Mom", "Enemy"));
  EXPECT_FALSE(cams->CamArray[0]->activeSelf());
  EXPECT_TRUE(cams->CamArray[1]->activeSelf());
  room->onTriggerExit(t.as("Mom", "Enemy"));
  EXPECT_FALSE(cams->CamArray[1]->activeSelf());
}

}  // namespace
