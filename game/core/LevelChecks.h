// Checks of a loaded scene's doors, locks, keys and waypoints that no single field shows: run by
// `prankhouse --validate` after the scene's objects are built. Each problem is reported with the
// object's path: a door without a leaf to move, a lock that overlaps no door, a key whose id no
// lock opens with, a waypoint the adults cannot walk to.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
struct SceneReport;
}  // namespace engine

namespace game {
void checkLevelData(engine::Engine& e, const std::string& file, const std::vector<engine::SceneObject*>& created,
                    engine::SceneReport& report);
}
