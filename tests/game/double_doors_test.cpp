// Mrs. Bramble's double doors between her living room and her dining room, in the shipped level
// that sends her through them: they are open whenever she is between the leaves, and shut again
// behind her once she is through.
#include <gtest/gtest.h>

#include <cmath>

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
