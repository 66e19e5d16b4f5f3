// Ray casts and overlap queries: what blocks a ray, what it ignores, what it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_test_support.h"

using engine::Vec3;
using physicstest::World;

TEST(PhysicsQuery, RayStopsAtTheWallNotAtTriggersNorTheColliderItStartsIn) {
  World w;
  w.box("Wall", {0, 1, 5}, {4, 2, 0.2f});
  w.box("Sight", {0, 1, 2}, {4, 2, 1}, /*trigger=*/true);
  w.box("Shelter", {0, 1, 0}, {1, 1, 1});  // the ray starts inside it
  auto hit = w.physics.raycast({0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Wall");
  EXPECT_EQ(hit->collider, hit->object->getComponent<engine::BoxCollider>());
  EXPECT_NEAR(hit->distance, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.9f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

  EXPECT_FALSE(w.physics.raycast({0, 1, 0}, {0, 0, 1}, 4.0f)) << "the wall lies beyond the ray's length";
  EXPECT_FALSE(w.physics.raycast({0, 1, 0}, {0, 0, -1})) << "nothing behind";

  auto all = w.physics.raycastAll({0, 1, -3}, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].object->name(), "Shelter");
  EXPECT_EQ(all[1].object->name(), "Wall");
}

TEST(PhysicsQuery, SwitchedOffMovedResizedAndMaskedColliders) {
  World w;
  auto* wall = w.box("Wall", {0, 1, 5}, {4, 2, 0.2f});
  auto ray = [&] { return w.physics.raycast({0, 1, 0}, {0, 0, 1}); };
  ASSERT_TRUE(ray());

  wall->setEnabled(false);
  EXPECT_FALSE(ray());
  wall->setEnabled(true);
  wall->gameObject().setActive(false);
  EXPECT_FALSE(ray());
  wall->gameObject().setActive(true);
  ASSERT_TRUE(ray());

  wall->gameObject().setLayer(3);
  EXPECT_FALSE(w.physics.raycast({0, 1, 0}, {0, 0, 1}, 100, ~(1u << 3)));
  EXPECT_TRUE(w.physics.raycast({0, 1, 0}, {0, 0, 1}, 100, 1u << 3));
  // The ignore-raycast layer is passed unless the mask names it.
  wall->gameObject().setLayer(engine::ignoreRaycastLayer);
  EXPECT_FALSE(ray());
  EXPECT_TRUE(w.physics.raycast({0, 1, 0}, {0, 0, 1}, 100, engine::allLayers));
  wall->gameObject().setLayer(0);

  wall->setCenter({3, 0, 0});  // now beside the ray
  EXPECT_FALSE(ray());
  wall->setSize({10, 2, 0.2f});  // and wide enough again
  ASSERT_TRUE(ray());
  wall->setSize({-10, 2, 0.2f});  // a data mistake: said, and read as its magnitude
  EXPECT_TRUE(ray());
  EXPECT_TRUE(w.engine.log().contains("Wall BoxCollider has a negative or invalid size"));
  wall->setSize({10, 2, 0.2f});

  // Moved by code: seen once the world syncs (each step, first query of a frame, or on request).
  wall->transform().setPosition({0, 1, 8});
  w.physics.syncTransforms();
  ASSERT_TRUE(ray());
  EXPECT_NEAR(ray()->distance, 7.9f, 1e-3f);

  // Scale applies to the shape.
  wall->transform().setLocalScale({1, 1, 10});  // 2 m thick now
  w.physics.syncTransforms();
  EXPECT_NEAR(ray()->distance, 7.0f, 1e-3f);
}

TEST(PhysicsQuery, RaysStrikeTheMoverCapsuleAndMeshes) {
  World w;
  w.mover("Player", {0, 0, 5});
  auto hit = w.physics.raycast({0, 1.5f, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name(), "Player");
  EXPECT_NEAR(hit->distance, 4.6f, 1e-2f);

  // A box turned 45 degrees about y shows its edge: 1 m square, so the edge is 0.707 m from its centre.
  auto* crate = w.box("Crate", {3, 1, 0}, {1, 1, 1});
  crate->transform().setEulerAngles({0, 45, 0});
  w.physics.syncTransforms();
  auto edge = w.physics.raycast({0, 1, 0}, {1, 0, 0});
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->object->name(), "Crate");
  EXPECT_NEAR(edge->distance, 3 - std::sqrt(0.5f), 1e-3f);

  auto* floor = w.object("Floor", {0, 0, 0})->addComponent<engine::MeshCollider>();
  floor->setMesh({{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 2, 0, 2, 3}});
  auto down = w.physics.raycast({1, 3, 1}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(down->object->name(), "Floor");
  EXPECT_NEAR(down->distance, 3, 1e-3f);
}

TEST(PhysicsQuery, OverlapsListSolidCollidersOnce) {
  World w;
  w.box("Table", {0, 0.5f, 0}, {2, 1, 1});
  w.box("Chair", {3, 0.5f, 0}, {0.5f, 1, 0.5f});
  w.box("Zone", {0, 0.5f, 0}, {5, 1, 5}, /*trigger=*/true);
  auto names = [](const std::vector<engine::Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names(w.physics.overlapBox({0, 0.5f, 0}, {0.5f, 0.5f, 0.5f})), V{"Table"});
  EXPECT_EQ(names(w.physics.overlapBox({1.5f, 0.5f, 0}, {2, 0.2f, 0.2f})), (V{"Chair", "Table"}));
  EXPECT_EQ(names(w.physics.overlapBox({1.5f, 0.5f, 3}, {2, 0.2f, 0.2f})), V{});
  EXPECT_EQ(names(w.physics.overlapSphere({3, 0.5f, 0.6f}, 0.5f)), V{"Chair"});
}
