// Mrs. Bramble's double doors between her living room and her dining room, in the shipped level
// that sends her through them: they are open whenever she is between the leaves, and shut again
// behind her once she is through.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/interaction/OpenDoor.h"
#include "game_test_support.h"

TEST(DoubleDoors, SheOnlyEverWalksThroughThemOpenAndTheyShutBehindHer) {
  gametest::FullGame g("double-doors", PRANKHOUSE_SOURCE_ASSETS);
  // level 5: her round takes her from the television to the sideboard
  ASSERT_TRUE(g.startLevel(5, 2));
  engine::SceneObject* doors = g.object("BrambleHouse/Doors/DiningDoubleDoor");
  ASSERT_NE(doors, nullptr);
  auto* logic = doors->getComponent<OpenDoor>();
  engine::SceneObject* leaf = g.object("BrambleHouse/Doors/DiningDoubleDoor/LeftLeaf");
  engine::SceneObject* her = g.e.find("Neighbor");
  const engine::Vec3 doorway = doors->transform().position();
  bool between = false, through = false;
  for (int i = 0; i < 60 * 120 && !through; ++i) {
    g.e.frame(1 / 60.f);
    const engine::Vec3 p = her->transform().position();
    const bool inLeaves = std::fabs(p.z - doorway.z) < 0.35f && std::fabs(p.x - doorway.x) < 0.8f;
    if (inLeaves) {
      ASSERT_EQ(logic->doorValue, 1) << "she walks into the doorway with the doors shut";
      EXPECT_GT(std::fabs(std::remainder(leaf->transform().localEulerAngles().y, 360.f)), 60.f)
          << "the leaf is still in her way";
    }
    through = between && !inLeaves;
    between = inLeaves;
  }
  ASSERT_TRUE(through) << "her round never took her through the doors";
  g.run(3);
  EXPECT_EQ(logic->doorValue, 0) << "the doors stay open behind her";
}

namespace {

// The double door alone: its logic, two leaves and an adult going in and out of its volumes (the
// volumes are the door's; which one she enters does not matter to it).
struct DoubleDoor {
  DoubleDoor() : f("double-door") {
    engine::installTweens(f.e);
    engine::SceneObject* doorObject = f.e.createObject("DoubleDoor");
    left = f.e.createObject("Left", doorObject);
    right = f.e.createObject("Right", doorObject);
    logic = doorObject->addComponent<OpenDoor>();
    logic->leftDoor = left;
    logic->RightDoor = right;
    for (auto*& adult : adults) {
      adult = f.e.createObject("Adult")->addComponent<engine::BoxCollider>();
      adult->isTrigger = true;
      adult->gameObject().setTag("Enemy");
    }
    run(0.1f);
  }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) f.e.frame(1 / 60.f);
  }
  float leftYaw() const { return std::remainder(left->transform().localEulerAngles().y, 360.f); }
  float rightYaw() const { return std::remainder(right->transform().localEulerAngles().y, 360.f); }
  gametest::GameFixture f;
  engine::SceneObject* left;
  engine::SceneObject* right;
  OpenDoor* logic;
  engine::BoxCollider* adults[2];
};

}  // namespace

// Open while anyone is in a volume, shut once all are clear, whatever way she goes: through,
// turned back halfway, or sent off the stage from between the leaves.
TEST(DoubleDoors, OpenWhileAnAdultIsInAVolumeAndShutOnceAllAreClear) {
  struct Step {
    int adult;
    char what;  // 'e' enters a volume, 'x' leaves one, 'o' is switched off where she stands
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"through: first volume, both, second, out", {{0, 'e'}, {0, 'e'}, {0, 'x'}, {0, 'x'}}},
      {"turned back and in again", {{0, 'e'}, {0, 'x'}, {0, 'e'}, {0, 'e'}, {0, 'x'}, {0, 'x'}}},
      {"sent off the stage between the leaves, then through", {{0, 'e'}, {0, 'o'}, {1, 'e'}, {1, 'x'}}},
      {"two adults, one behind the other", {{0, 'e'}, {1, 'e'}, {0, 'x'}, {1, 'x'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DoubleDoor d;
    int in[2] = {0, 0};
    for (const Step& s : c.steps) {
      engine::BoxCollider& who = *d.adults[s.adult];
      if (s.what == 'e') ++in[s.adult], d.logic->onTriggerEnter(who);
      if (s.what == 'x') --in[s.adult], d.logic->onTriggerExit(who);
      if (s.what == 'o') in[s.adult] = 0, who.gameObject().setActive(false);
      d.run(0.3f);  // mid-swing: the next step may come before the leaves are done
      const bool someone = in[0] + in[1] > 0;
      EXPECT_EQ(d.logic->doorValue, someone ? 1 : 0) << "after a step of adult " << s.adult << " '" << s.what << "'";
    }
    d.run(1.2f);
    EXPECT_EQ(d.logic->doorValue, 0);
    EXPECT_NEAR(d.leftYaw(), 0, 0.5f) << "the left leaf is out of step";
    EXPECT_NEAR(d.rightYaw(), 0, 0.5f) << "the right leaf is out of step";
  }
  // And open is open: each leaf a full swing away from shut.
  DoubleDoor d;
  d.logic->onTriggerEnter(*d.adults[0]);
  d.run(1.2f);
  EXPECT_NEAR(d.leftYaw(), -90, 0.5f);
  EXPECT_NEAR(d.rightYaw(), 90, 0.5f);
}

// The child cannot open them, so its way from the living room to the dining room goes round by
// the hall; hers goes straight through.
TEST(DoubleDoors, TheChildsWayGoesRoundThemAndHersThrough) {
  gametest::FullGame g("double-doors-way", PRANKHOUSE_SOURCE_ASSETS);
  ASSERT_TRUE(g.startLevel(5, 2));
  engine::NavigationSystem* nav = engine::navigation(g.e);
  ASSERT_NE(nav, nullptr);
  const engine::Vec3 doorway = g.object("BrambleHouse/Doors/DiningDoubleDoor")->transform().position();
  const engine::Vec3 living = doorway + engine::Vec3{0, 0, -1.5f}, dining = doorway + engine::Vec3{0, 0, 1.6f};
  auto throughDoorway = [&](const engine::NavPath& path) {
    for (std::size_t i = 1; i < path.corners.size(); ++i)
      for (int k = 0; k <= 50; ++k) {
        engine::Vec3 p = engine::Vec3::lerp(path.corners[i - 1], path.corners[i], k / 50.0f);
        if (std::fabs(p.x - doorway.x) < 0.8f && std::fabs(p.z - doorway.z) < 0.2f) return true;
      }
    return false;
  };
  const engine::NavPath hers = nav->calculatePath(living, dining);
  ASSERT_EQ(hers.status, engine::NavPath::Status::Complete);
  EXPECT_TRUE(throughDoorway(hers));
  const engine::NavPath childs = nav->calculatePath(living, dining, true);
  ASSERT_EQ(childs.status, engine::NavPath::Status::Complete);
  EXPECT_FALSE(throughDoorway(childs));
  EXPECT_GT(childs.length(), hers.length() + 3) << "round by the hall";
}
