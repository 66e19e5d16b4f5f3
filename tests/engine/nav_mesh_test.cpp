// The nav mesh on geometry made in code: queries, paths around walls, and the disk cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "engine/nav/NavMesh.h"

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavPath;
using engine::NavSettings;
using engine::Vec3;

namespace {

// A 12 x 12 m floor with its top at y = 0, a 6 m wall across the middle (x in -3..3, z in
// -0.2..0.2), and a 1 m high platform in a corner that no ramp leads up to.
NavGeometry room() {
  NavGeometry g;
  g.addBox({0, -0.1f, 0}, {12, 0.2f, 12});
  g.addBox({0, 1, 0}, {6, 2, 0.4f});
  g.addBox({4, 0.5f, 4}, {2, 1, 2});
  return g;
}

std::filesystem::path freshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("prankhouse-nav-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

// True when the segment crosses the wall's footprint grown by `margin`.
bool crossesWall(Vec3 a, Vec3 b, float margin) {
  for (int i = 0; i <= 100; ++i) {
    Vec3 p = Vec3::lerp(a, b, i / 100.0f);
    if (std::abs(p.x) < 3 + margin && std::abs(p.z) < 0.2f + margin) return true;
  }
  return false;
}

class NavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mesh.build(room(), NavSettings{})) << mesh.message(); }
  NavMesh mesh;
};

}  // namespace

TEST_F(NavMeshTest, SamplePositionFindsTheNearestFloorWithinReach) {
  struct Case {
    const char* what;
    Vec3 point;
    float maxDistance;
    bool found;
    Vec3 expected;  // checked to 0.2 m when found
  } cases[] = {
      {"above the floor", {-2, 0.6f, -3}, 1, true, {-2, 0, -3}},
      {"beside the floor, out of reach", {7.5f, 0, -3}, 1, false, {}},
      {"beside the floor, in reach", {7.5f, 0, -3}, 3, true, {5.7f, 0, -3}},
      {"inside the wall", {-1, 0, 0.1f}, 1, true, {-1, 0, 0.5f}},
      {"on the platform top", {4, 1.2f, 4}, 0.5f, true, {4, 1, 4}},
      {"far below", {0, -5, 0}, 2, false, {}},
  };
  for (const Case& c : cases) {
    auto p = mesh.samplePosition(c.point, c.maxDistance);
    ASSERT_EQ(p.has_value(), c.found) << c.what;
    if (!p) continue;
    EXPECT_LE(Vec3::distance(*p, c.point), c.maxDistance) << c.what;
    EXPECT_NEAR(p->x, c.expected.x, 0.2f) << c.what;
    EXPECT_NEAR(p->y, c.expected.y, 0.2f) << c.what;
    EXPECT_NEAR(p->z, c.expected.z, 0.2f) << c.what;
  }
}

TEST_F(NavMeshTest, PathGoesAroundTheWall) {
  NavPath path = mesh.calculatePath({0, 0, -3}, {0, 0, 3});
  ASSERT_EQ(path.status, NavPath::Status::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().z, -3, 0.05f);
  EXPECT_NEAR(path.corners.back().z, 3, 0.05f);
  // Around an end of the wall: at least the two legs of the detour, nowhere through it.
  EXPECT_GT(path.length(), 2 * std::sqrt(3.3f * 3.3f + 3 * 3));
  for (std::size_t i = 1; i < path.corners.size(); ++i)
    EXPECT_FALSE(crossesWall(path.corners[i - 1], path.corners[i], 0.1f)) << "leg " << i;
}

TEST_F(NavMeshTest, UnreachableTargetsGivePartialPathsToTheNearestReachablePoint) {
  // Off the floor altogether.
  NavPath off = mesh.calculatePath({0, 0, -3}, {20, 0, -3});
  ASSERT_EQ(off.status, NavPath::Status::Partial);
  EXPECT_NEAR(off.corners.back().x, 5.7f, 0.2f);
  // On the platform, which no ramp reaches: the walk ends on the floor beside it.
  NavPath up = mesh.calculatePath({0, 0, -3}, {4, 1, 4});
  ASSERT_EQ(up.status, NavPath::Status::Partial);
  EXPECT_NEAR(up.corners.back().y, 0, 0.1f);
  EXPECT_LT(Vec3::distance(up.corners.back(), {4, 0, 4}), 1.9f);  // at its foot, a corner at worst
  // From nowhere.
  EXPECT_EQ(mesh.calculatePath({0, -5, 0}, {0, 0, 3}).status, NavPath::Status::Invalid);
}

TEST_F(NavMeshTest, RaycastStopsAtTheWallEdgeOnly) {
  auto blocked = mesh.raycast({0, 0, -3}, {0, 0, 3});
  ASSERT_TRUE(blocked);
  EXPECT_NEAR(blocked->position.z, -0.5f, 0.15f);
  EXPECT_NEAR(blocked->distance, 2.5f, 0.15f);
  EXPECT_FALSE(mesh.raycast({-5, 0, -3}, {-5, 0, 3}));
}

TEST(NavMeshBuild, NothingToWalkOnIsReported) {
  NavMesh mesh;
  EXPECT_FALSE(mesh.build(NavGeometry{}, NavSettings{}));
  EXPECT_NE(mesh.message().find("no static solid geometry"), std::string::npos) << mesh.message();
  NavGeometry pole;
  pole.addBox({0, 1, 0}, {0.2f, 2, 0.2f});  // too narrow to stand on, nothing around it
  EXPECT_FALSE(mesh.build(pole, NavSettings{}));
  EXPECT_FALSE(mesh.ready());
  EXPECT_FALSE(mesh.samplePosition({0, 2, 0}, 5));
}

TEST(NavMeshCache, SecondBuildLoadsFromDiskAndDamagedFilesAreRebuilt) {
  auto dir = freshDir("cache");
  NavMesh first;
  ASSERT_TRUE(first.build(room(), NavSettings{}, dir.string()));
  EXPECT_EQ(first.origin(), NavMesh::Origin::Built);
  auto file = dir / (NavMesh::cacheKey(room(), NavSettings{}) + ".navmesh");
  ASSERT_TRUE(std::filesystem::exists(file));

  NavMesh second;
  ASSERT_TRUE(second.build(room(), NavSettings{}, dir.string()));
  EXPECT_EQ(second.origin(), NavMesh::Origin::Cache);
  EXPECT_TRUE(second.message().empty());
  EXPECT_EQ(second.calculatePath({0, 0, -3}, {0, 0, 3}).corners, first.calculatePath({0, 0, -3}, {0, 0, 3}).corners);

  // Other settings or geometry: another key, a fresh build.
  NavSettings wide;
  wide.agentRadius = 0.5f;
  NavMesh third;
  ASSERT_TRUE(third.build(room(), wide, dir.string()));
  EXPECT_EQ(third.origin(), NavMesh::Origin::Built);

  auto size = std::filesystem::file_size(file);
  struct Damage {
    const char* what;
    std::function<void()> apply;
  } damages[] = {
      {"truncated", [&] { std::filesystem::resize_file(file, size / 2); }},
      {"a flipped byte", [&] {
         std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
         f.seekg(static_cast<std::streamoff>(size - 10));
         char c = static_cast<char>(f.get() ^ 0xff);
         f.seekp(static_cast<std::streamoff>(size - 10));
         f.put(c);
       }},
      {"not a nav mesh", [&] { std::ofstream(file, std::ios::trunc) << "hello"; }},
  };
  for (const Damage& d : damages) {
    d.apply();
    NavMesh again;
    ASSERT_TRUE(again.build(room(), NavSettings{}, dir.string())) << d.what;
    EXPECT_EQ(again.origin(), NavMesh::Origin::Built) << d.what;
    EXPECT_NE(again.message().find(file.string()), std::string::npos) << d.what << ": " << again.message();
    NavMesh repaired;
    ASSERT_TRUE(repaired.build(room(), NavSettings{}, dir.string()));
    EXPECT_EQ(repaired.origin(), NavMesh::Origin::Cache) << d.what << ": the rebuild is stored again";
  }
  std::filesystem::remove_all(dir);
}

TEST(NavMeshCache, ShippedMeshesComeFirstAndStayAsShipped) {
  auto shipped = freshDir("shipped"), cache = freshDir("user-cache");
  NavMesh tools;  // what the game's tools do: build once, into the folder that ships
  ASSERT_TRUE(tools.build(room(), NavSettings{}, shipped.string()));
  NavMesh play;
  ASSERT_TRUE(play.build(room(), NavSettings{}, cache.string(), shipped.string()));
  EXPECT_EQ(play.origin(), NavMesh::Origin::Shipped);
  EXPECT_FALSE(std::filesystem::exists(cache / (NavMesh::cacheKey(room(), NavSettings{}) + ".navmesh")))
      << "a shipped mesh is not copied into the player's cache";

  // Geometry the shipped meshes do not know (a level changed since): built and cached, never shipped.
  NavGeometry moved = room();
  moved.addBox({3, 0.5f, 3}, {1, 1, 1});
  NavMesh changed;
  ASSERT_TRUE(changed.build(moved, NavSettings{}, cache.string(), shipped.string()));
  EXPECT_EQ(changed.origin(), NavMesh::Origin::Built);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shipped), {}), 1);

  // A damaged shipped file is named and the mesh built instead.
  auto file = shipped / (NavMesh::cacheKey(room(), NavSettings{}) + ".navmesh");
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  NavMesh damaged;
  ASSERT_TRUE(damaged.build(room(), NavSettings{}, cache.string(), shipped.string()));
  EXPECT_EQ(damaged.origin(), NavMesh::Origin::Built);
  EXPECT_NE(damaged.message().find(file.string()), std::string::npos) << damaged.message();
  std::filesystem::remove_all(shipped);
  std::filesystem::remove_all(cache);
}

// A zone over the way round the wall's right end (a doorway only some walkers pass): a plain path
// goes through it, one that avoids zones goes round the left end instead; the zone is part of the
// mesh's cache key.
TEST(NavMeshZones, PathsThatAvoidZonesGoRoundThemAndOthersGoThrough) {
  NavGeometry g = room();
  const engine::NavZone gap{{4.5f, 0, 0}, {3.4f, 2, 1}, 0};
  g.zones.push_back(gap);
  NavMesh mesh;
  ASSERT_TRUE(mesh.build(g, NavSettings{})) << mesh.message();
  auto inZone = [&](Vec3 a, Vec3 b) {
    for (int i = 0; i <= 100; ++i) {
      Vec3 p = Vec3::lerp(a, b, i / 100.0f);
      if (std::abs(p.x - gap.center.x) < gap.size.x / 2 && std::abs(p.z - gap.center.z) < gap.size.z / 2) return true;
    }
    return false;
  };
  const Vec3 from{4.5f, 0, -3}, to{4.5f, 0, 2};  // clear of the platform
  NavPath through = mesh.calculatePath(from, to);
  ASSERT_EQ(through.status, NavPath::Status::Complete);
  EXPECT_LT(through.length(), 7);
  NavPath round = mesh.calculatePath(from, to, true);
  ASSERT_EQ(round.status, NavPath::Status::Complete);
  EXPECT_GT(round.length(), 12) << "round the wall's far end";
  for (std::size_t i = 1; i < round.corners.size(); ++i)
    EXPECT_FALSE(inZone(round.corners[i - 1], round.corners[i])) << "leg " << i;
  EXPECT_NE(NavMesh::cacheKey(g, NavSettings{}), NavMesh::cacheKey(room(), NavSettings{}));
}
