#include "game/cinematics/CinematicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/cinematics/CameraWayPointMovement.h"

void registerCinematicsTypes(engine::TypeRegistry& registry) {
  registry.add<CameraWayPointMovement>("CameraWayPointMovement");
}
