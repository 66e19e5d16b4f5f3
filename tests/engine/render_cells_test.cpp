// Cells and portals: what the camera pass leaves out behind walls, on tiny buildings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/CellCulling.h"
#include "engine/render/Render.h"
#include "engine/render/VisibilityCells.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::Vec3;

engine::EngineOptions fixtureOptions(bool strict) {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/render";
  o.strictScenes = strict;
  return o;
}

struct Building {
  engine::Engine e;
  engine::CellCulling cells;
  engine::SceneReport report;

  Building(const std::string& scene, bool strict) : e(fixtureOptions(strict)) {
    engine::registerRenderTypes(e.types());
    loaded = e.loadSceneNow(scene, report);
    std::vector<const engine::VisibilityCells*> buildings;
    for (auto* b : e.findObjectsOfType<engine::VisibilityCells>()) buildings.push_back(b);
    cells.setBuildings(buildings);
  }
  // Whether a box of half size 0.1 at `at` shows to an eye at `eye` (yaw in degrees, 0 looking
  // along +z). Points are in the building's frame, which stands at x = 10.
  bool sees(Vec3 eye, float yaw, Vec3 at) const {
    Vec3 offset{10, 0, 0};
    engine::Mat4 vp = engine::Mat4::perspective(60, 16.f / 9, 0.05f, 100) *
                      engine::Mat4::view(eye + offset, engine::Quat::euler(0, yaw, 0));
    return cells.look(vp, eye + offset, 0.07f).sees(at + offset, {0.1f, 0.1f, 0.1f});
  }
  bool loaded = false;
};

// Rooms A and B side by side with a doorway between them, no way out; room C apart, with one
// window onto the outdoors.
TEST(RenderCells, PortalWalkShowsOnlyWhatTheOpeningsLetThrough) {
  Building b("Cells", true);
  ASSERT_TRUE(b.loaded) << b.report.text();
  struct Case {
    const char* what;
    Vec3 eye;
    float yaw;
    Vec3 object;
    bool seen;
  } cases[] = {
      {"B through the doorway", {2, 1.5f, 2}, 90, {6, 1, 2}, true},
      {"B beside the doorway's image", {2, 1.5f, 2}, 90, {7.5f, 2.8f, 0.2f}, false},
      {"A itself", {2, 1.5f, 2}, 90, {3, 1, 3}, true},
      {"C behind A's blank wall", {2, 1.5f, 2}, 0, {2, 1.5f, 12}, false},
      {"the outdoors behind A's blank wall", {2, 1.5f, 2}, 0, {2, 1, 7}, false},
      {"the outdoors from outdoors", {2, 1.5f, 6}, 0, {2, 1, 8}, true},
      {"C through its window", {2, 1.5f, 6}, 0, {2, 1.5f, 12}, true},
      {"C's corner outside the window's image", {2, 1.5f, 6}, 0, {0.3f, 2.8f, 13.7f}, false},
      {"A from outdoors, no opening", {2, 1.5f, 6}, 180, {2, 1.5f, 2}, false},
      {"A's outer wall, reaching outdoors", {2, 1.5f, 6}, 180, {2, 1.5f, 4.05f}, true},
      {"the wall between A and B, inside both", {2, 1.5f, 6}, 180, {4, 1.5f, 1}, false},
      {"A's ceiling lamp from its doorway", {4, 1.5f, 2}, -90, {2, 2.8f, 2}, true},
      {"A from B's doorway side", {5.5f, 1.5f, 2}, -90, {1, 1, 2}, true},
      {"B's far wall from A, off the doorway", {2, 1.5f, 2}, 90, {7.9f, 2.9f, 3.9f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(b.sees(c.eye, c.yaw, c.object), c.seen) << c.what;
  // Something flat outdoors shows too.
  engine::Mat4 vp = engine::Mat4::perspective(60, 16.f / 9, 0.05f, 100) *
                    engine::Mat4::view({12, 1.5f, 6}, engine::Quat::euler(0, 0, 0));
  EXPECT_TRUE(b.cells.look(vp, {12, 1.5f, 6}, 0.07f).sees({12, 0, 8}, {1, 0, 1})) << "a flat path outdoors";
}

TEST(RenderCells, WhatStandsOnAFloorIsNotInTheStoreyBelow) {
  Building b("CellsStoreys", true);
  ASSERT_TRUE(b.loaded) << b.report.text();
  // The slab between them (y 2.8..3) lies in the upper room and touches the lower; no openings.
  engine::Mat4 vp = engine::Mat4::perspective(60, 16.f / 9, 0.05f, 100) *
                    engine::Mat4::view({2, 1.5f, 0.5f}, engine::Quat::euler(-30, 0, 0));
  auto view = b.cells.look(vp, {2, 1.5f, 0.5f}, 0.07f);
  EXPECT_TRUE(view.sees({2, 2.9f, 2}, {2, 0.1f, 2})) << "the slab, the ceiling below";
  EXPECT_FALSE(view.sees({2, 3.5f, 2}, {0.5f, 0.5f, 0.5f})) << "a chest on the floor above";
  EXPECT_FALSE(view.sees({2, 3.005f, 2}, {2, 0.005f, 2})) << "the floor's finish above";
}

TEST(RenderCells, AnOpeningBesideTheEyeHalfBehindItShowsNothingAhead) {
  // Looking along +z from A's middle, the doorway to B lies square to the right, reaching behind
  // the eye: its image is off the screen, so B shows nowhere (all of the screen, once).
  Building b("Cells", true);
  ASSERT_TRUE(b.loaded) << b.report.text();
  Vec3 eye{12, 1.5f, 2};
  auto view = [&](float yaw) {
    return b.cells.look(engine::Mat4::perspective(60, 16.f / 9, 0.05f, 100) *
                            engine::Mat4::view(eye, engine::Quat::euler(0, yaw, 0)),
                        eye, 0.07f);
  };
  std::size_t cellB = static_cast<std::size_t>(b.cells.findCell("B"));
  EXPECT_TRUE(view(0).cellRect(cellB).empty());
  EXPECT_FALSE(view(60).cellRect(cellB).empty()) << "turned toward the doorway";
}

TEST(RenderCells, BrokenDataIsReportedByPlaceAndEverythingIsDrawn) {
  Building b("CellsBroken", false);
  ASSERT_TRUE(b.loaded) << "a broken building still plays: " << b.report.text();
  std::string text = b.report.text();
  EXPECT_NE(text.find("scenes/CellsBroken.json"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Building\""), std::string::npos) << text;
  EXPECT_NE(text.find("portal 0 names no cell \"Kitchen\""), std::string::npos) << text;
  EXPECT_NE(text.find("cell 1 \"Flat\" has no size"), std::string::npos) << text;
  EXPECT_NE(text.find("every object is drawn"), std::string::npos) << text;
  EXPECT_TRUE(b.e.log().contains("portal 0 names no cell \"Kitchen\"")) << "the log says so too";
  // A would hide the outdoors behind its walls if the data were used.
  engine::Mat4 vp = engine::Mat4::perspective(60, 16.f / 9, 0.05f, 100) *
                    engine::Mat4::view({2, 1.5f, 2}, engine::Quat::euler(0, 0, 0));
  EXPECT_TRUE(b.cells.look(vp, {2, 1.5f, 2}, 0.07f).sees({2, 1, 7}, {0.1f, 0.1f, 0.1f}));
  Building strict("CellsBroken", true);
  EXPECT_FALSE(strict.loaded) << "a strict load (--validate, tests) refuses it";
}

}  // namespace
