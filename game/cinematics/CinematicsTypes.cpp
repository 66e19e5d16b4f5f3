/*
 * Adds the cut-scene components to the engine's type registry, each under a string equal to its
 * class name.
 */
#include "game/cinematics/CinematicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/cinematics/ArmyCinematic.h"
#include "game/cinematics/CameraWayPointMovement.h"
#include "game/cinematics/CarScript.h"
#include "game/cinematics/ChoclateAnim.h"
#include "game/cinematics/Cinematic.h"
#include "game/cinematics/CinematicDog.h"
#include "game/cinematics/LookTowardsMomCin.h"
#include "game/cinematics/ScientistCinematic.h"
#include "game/cinematics/StartCinematic.h"
#include "game/cinematics/StartCinematicTime.h"

// A new component of this folder needs its include above and a line here. The string is a separate
// literal, so renaming a class does not rename its registered type; the two have to be changed
// knowingly, since the name is what the registry is given.
void registerCinematicsTypes(engine::TypeRegistry& registry) {
  registry.add<CameraWayPointMovement>("CameraWayPointMovement");
  registry.add<Cinematic>("Cinematic");
  registry.add<StartCinematicTime>("StartCinematicTime");
  registry.add<StartCinematic>("StartCinematic");
  registry.add<CinematicDog>("CinematicDog");
  registry.add<ArmyCinematic>("ArmyCinematic");
  registry.add<ScientistCinematic>("ScientistCinematic");
  registry.add<ChoclateAnim>("ChoclateAnim");
  registry.add<LookTowardsMomCin>("LookTowardsMomCin");
  registry.add<CarScript>("CarScript");
}
