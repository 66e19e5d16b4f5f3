// The picture-in-picture camera that films an adult's face keeps a clear line to her: in the open
// it hangs at its rest place; with a wall before her face it swings round to a side that shows
// her; boxed in, it comes in before the walls. Her own colliders never count as in the way.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game_test_support.h"

namespace {

struct Wall {
  engine::Vec3 at, size;
};

struct Shot : gametest::FullGame {
  engine::SceneObject* cam = nullptr;
  engine::Vec3 face{0, 1.55f, 0};

  explicit Shot(const std::vector<Wall>& walls) : FullGame("clear-shot", PRANKHOUSE_TEST_FIXTURES "/game/pip") {
    if (!load("Pip")) return;
    for (const Wall& w : walls) {
      engine::SceneObject* o = e.createObject("Wall");
      o->transform().setPosition(w.at);
      o->addComponent<engine::BoxCollider>()->setSize(w.size);
    }
    cam = e.find("PipRig/PipCam");
    run(0.2f);
  }
  float reach() const { return engine::Vec3::distance(cam->transform().position(), face); }
  // Nothing but her between the camera and her face.
  bool seesHer() {
    engine::Vec3 from = cam->transform().position();
    for (const auto& hit : engine::physics(e).raycastAll(from, face - from, engine::Vec3::distance(from, face)))
      if (hit.object->name() == "Wall") return false;
    return true;
  }
  // The camera looks at her: her face lies ahead of it, within a few degrees.
  bool facesHer() const {
    engine::Vec3 ahead = cam->transform().forward();
    engine::Vec3 toHer = (face - cam->transform().position()).normalized();
    return engine::Vec3::dot({ahead.x, 0, ahead.z}, engine::Vec3{toHer.x, 0, toHer.z}.normalized()) > 0.95f;
  }
};

}  // namespace

TEST(ClearShot, TheCameraKeepsAClearLineToHerFace) {
  struct Case {
    const char* name;
    std::vector<Wall> walls;
    float minReach, maxReach;
  };
  const Case cases[] = {
      {"in the open it stays at its rest place", {}, 1.99f, 2.01f},
      {"a wall before her face: round to a side, at full reach", {{{0, 1.5f, 1.2f}, {8, 3, 0.2f}}}, 1.9f, 2.01f},
      {"boxed in at arm's length: it comes in before the walls",
       {{{0, 1.5f, 0.9f}, {3, 3, 0.2f}}, {{0, 1.5f, -0.9f}, {3, 3, 0.2f}},
        {{0.9f, 1.5f, 0}, {0.2f, 3, 3}}, {{-0.9f, 1.5f, 0}, {0.2f, 3, 3}}},
       0.3f, 1.0f},
  };
  for (const Case& c : cases) {
    Shot s(c.walls);
    ASSERT_NE(s.cam, nullptr);
    EXPECT_TRUE(s.seesHer()) << c.name;
    EXPECT_TRUE(s.facesHer()) << c.name;
    EXPECT_GE(s.reach(), c.minReach) << c.name;
    EXPECT_LE(s.reach(), c.maxReach) << c.name;
    if (c.walls.empty()) {
      engine::Vec3 rest = s.cam->transform().localPosition();
      EXPECT_NEAR(engine::Vec3::distance(rest, {0, 0.1f, 2.0f}), 0, 1e-3f) << "in front of her face, her head no bar";
    }
  }
}

TEST(ClearShot, TheRigGoesUpstairsWithHer) {
  Shot s({});
  ASSERT_NE(s.cam, nullptr);
  s.e.find("Her")->transform().setPosition({1, 3.2f, 2});
  s.run(0.1f);
  engine::Vec3 rig = s.e.find("PipRig")->transform().position();
  EXPECT_NEAR(rig.y, 3.2f + 1.55f, 1e-3f) << "at her face's height over the upper floor";
  EXPECT_NEAR(rig.x, 1, 1e-3f);
  EXPECT_NEAR(rig.z, 2, 1e-3f);
}
