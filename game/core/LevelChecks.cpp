/*
 * Flattens the scene into one list of objects, then makes three independent passes over it: doors
 * with their locks and keys, waypoints against a freshly built nav mesh, and the child's starting
 * places. The passes only read the scene and append to the report, so their order affects nothing
 * but the order of the issues. Volumes are compared as boxes along the world axes, which makes the
 * overlap tests slightly generous for rotated objects.
 */
#include "game/core/LevelChecks.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/enemy/EnemyDoorInteraction.h"
#include "game/enemy/WayPoint.h"
#include "game/interaction/Collectable.h"
#include "game/interaction/DisableDoor.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/OpenDoorByKey.h"

namespace game {
namespace {

struct Box {
  engine::Vec3 min, max;
  // Touching faces count as overlap, and a box whose min equals its max works as a point test.
  bool overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

// The world-axis box round an object's first box collider.
bool worldBox(const engine::SceneObject& o, Box& out) {
  auto* c = o.getComponent<engine::BoxCollider>();
  if (!c) return false;
  const engine::Transform& t = o.transform();
  engine::Vec3 centre = t.transformPoint(c->center);
  engine::Vec3 s = t.lossyScale();
  // Scale may be negative on a mirrored object, so the half sizes are made positive first.
  engine::Vec3 half{std::fabs(c->size.x * s.x) / 2, std::fabs(c->size.y * s.y) / 2, std::fabs(c->size.z * s.z) / 2};
  engine::Quat r = t.rotation();
  engine::Vec3 ax = r * engine::Vec3{half.x, 0, 0}, ay = r * engine::Vec3{0, half.y, 0}, az = r * engine::Vec3{0, 0, half.z};
  // Adding up the absolute reach of the three rotated half axes gives the smallest world-axis box
  // that holds the turned one. A 2 by 2 by 2 cube turned 45 degrees about y reaches 0.71 + 0.71 =
  // 1.41 along x and z, and still 1 along y.
  engine::Vec3 e{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                 std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
  out = {centre - e, centre + e};
  return true;
}

// The key inventory id a collectable hands over, or none.
bool objectId(const engine::SceneObject& o, int& id) {
  // An object carrying both components is judged by its Interactable id alone.
  if (auto* i = o.getComponent<Interactable>()) return id = i->ObjectID, true;
  if (auto* c = o.getComponent<Collectable>()) return id = c->ObjectID, true;
  return false;
}

struct Checker {
  engine::Engine& e;
  const std::string& file;
  engine::SceneReport& report;
  std::vector<engine::SceneObject*> all;

  void problem(const engine::SceneObject& o, const std::string& message) {
    report.issues.push_back({file, "", o.path(), message, false});
  }

  // Door objects of the scene whose volume overlaps `lock`'s, with the given tag.
  bool overlapsDoor(const engine::SceneObject& lock, const char* tag) {
    // A lock without a box collider has no volume to compare, so it gets reported like one that
    // stands away from its door.
    Box mine;
    if (!worldBox(lock, mine)) return false;
    for (engine::SceneObject* o : all) {
      Box theirs;
      // The tag alone is not enough: the other object must also carry a DoorManual and a box of
      // its own, and the lock never matches itself.
      if (o != &lock && o->compareTag(tag) && o->getComponent<DoorManual>() && worldBox(*o, theirs) &&
          mine.overlaps(theirs))
        return true;
    }
    return false;
  }

  void doors() {
    for (engine::SceneObject* o : all) {
      if (auto* door = o->getComponent<DoorManual>()) {
        if (!door->doorPivot) problem(*o, "door has no leaf to move (doorPivot)");
        if (door->isSliding && !door->doorPivot2) problem(*o, "sliding door has no second panel (doorPivot2)");
      }
      if (auto* way = o->getComponent<EnemyDoorInteraction>()) {
        if (!way->doorObj) problem(*o, "the adults' doorway names no door (doorObj)");
        // A fridge is excused from the second panel, and because the next branch asks for a
        // non-slider, a sliding fridge is not asked for a leaf either.
        if (way->isSlider && !way->isFridge && !way->doorPivot2)
          problem(*o, "the adults' sliding doorway has no second panel (doorPivot2)");
        else if (!way->isSlider && !way->doorPivot)
          problem(*o, "the adults' doorway has no leaf to move (doorPivot)");
      }
      if (auto* lock = o->getComponent<OpenDoorByKey>()) {
        if (!overlapsDoor(*o, Constant::TAG::DOOR))
          problem(*o, "lock overlaps no door: its volume must overlap a door tagged \"Door\"");
        for (const auto& key : lock->keys) {
          int id = 0;
          // Empty slots in the key list are allowed and pass without a report.
          if (!key) continue;
          if (!objectId(*key, id))
            problem(*key, "key of the lock " + o->path() + " is not a collectable (no ObjectID)");
          else if (id != lock->KeyID)
            problem(*key, "key id " + std::to_string(id) + " opens no door: its lock " + o->path() + " opens with " +
                              std::to_string(lock->KeyID));
        }
      }
      if (o->getComponent<DisableDoor>() && !overlapsDoor(*o, "KeyUnlockDoor"))
        problem(*o, "lock overlaps no door: its volume must overlap a door tagged \"KeyUnlockDoor\"");
    }
  }

  // The child starts unseen (its controller's inSafeZone starts true) and becomes visible only by
  // leaving a "DisableSight" volume: a level with adults needs one round the child's start, or
  // the adults never see the child at all.
  void safeStarts() {
    // The zones are gathered first so that each level's start can be tested against all of them,
    // wherever they stand in the list.
    std::vector<Box> zones;
    for (engine::SceneObject* o : all) {
      Box zone;
      auto* c = o->getComponent<engine::BoxCollider>();
      if (o->compareTag(Constant::TAG::DISABLESIGHT) && c && c->isTrigger && worldBox(*o, zone)) zones.push_back(zone);
    }
    for (engine::SceneObject* o : all) {
      // Levels that enable neither adult are skipped, as nobody there has to see the child, and so
      // are levels with no start position to test.
      auto* level = o->getComponent<LevelData>();
      if (!level || !(level->shouldMomEnableInLevel || level->shouldDadEnableInLevel) || !level->PlayerStartPosition)
        continue;
      // the child's body, a metre above the start on the floor
      engine::Vec3 body = level->PlayerStartPosition->transform().position() + engine::Vec3{0, 1, 0};
      // A box of no size stands for the body. A start at height 0 is tested at height 1, so a zone
      // from 0 to 2 holds it while one reaching only to 0.5 does not.
      Box point{body, body};
      bool safe = false;
      for (const Box& zone : zones) safe = safe || zone.overlaps(point);
      if (!safe)
        problem(*o, "the child's start " + level->PlayerStartPosition->path() +
                        " is in no \"DisableSight\" volume: the adults of this level would never see the child");
    }
  }

  // An adult arrives when its capsule (radius 0.3) touches the waypoint's volume.
  void waypoints() {
    std::vector<engine::SceneObject*> points;
    for (engine::SceneObject* o : all)
      if (o->getComponent<WayPoint>()) points.push_back(o);
    // Without waypoints there is nothing to test, which saves building the mesh.
    if (points.empty()) return;
    // The floor the adults walk: the static solid boxes, as the game's nav mesh is built from them.
    engine::NavGeometry geometry;
    for (engine::SceneObject* o : all) {
      if (!o->isStatic() || !o->activeInHierarchy()) continue;
      for (engine::BoxCollider* c : o->getComponents<engine::BoxCollider>()) {
        // Disabled colliders, triggers and kinematic boxes are left out, so floor made only of
        // those does not count as walkable here.
        if (!c->enabled() || c->isTrigger || c->isKinematic) continue;
        const engine::Transform& t = o->transform();
        engine::Vec3 s = t.lossyScale();
        // Centre, size and rotation are passed separately, so a sloped box keeps its slope, unlike
        // in worldBox.
        geometry.addBox(t.transformPoint(c->center), {c->size.x * s.x, c->size.y * s.y, c->size.z * s.z}, t.rotation());
      }
    }
    engine::NavMesh mesh;
    if (geometry.empty() || !mesh.build(geometry, engine::NavSettings{})) return;  // no mesh: nothing walks anyway
    for (engine::SceneObject* o : points) {
      engine::Vec3 at = o->transform().position();
      auto* volume = o->getComponent<engine::BoxCollider>();
      // Half the volume's x size plus a margin just under the capsule's radius: a volume 2 wide
      // gives 1.25, and a waypoint without a box gives 0.75. The x size serves for both axes, so a
      // volume that is not square is measured by its x side.
      float reach = (volume ? volume->size.x / 2 : 0.5f) + 0.25f;
      std::optional<engine::Vec3> ground = mesh.samplePosition(at, 3);
      // Only the sideways distances are compared with the reach; height is limited by the search
      // distance of 3 alone, so a waypoint may hang above its floor.
      if (!ground || std::fabs(ground->x - at.x) > reach || std::fabs(ground->z - at.z) > reach)
        problem(*o, "waypoint is off the nav mesh: no walkable floor within reach of it");
    }
  }
};

// Lists a parent before its children, whatever their active state.
void collect(engine::SceneObject* o, std::vector<engine::SceneObject*>& out) {
  out.push_back(o);
  for (engine::SceneObject* c : o->children()) collect(c, out);
}

}  // namespace

void checkLevelData(engine::Engine& e, const std::string& file, const std::vector<engine::SceneObject*>& created,
                    engine::SceneReport& report) {
  Checker check{e, file, report, {}};
  // Starting from the roots alone lists each object once; starting from children as well would
  // repeat them and their problems.
  for (engine::SceneObject* o : created)
    if (!o->parent()) collect(o, check.all);
  check.doors();
  check.waypoints();
  check.safeStarts();
}

}  // namespace game
