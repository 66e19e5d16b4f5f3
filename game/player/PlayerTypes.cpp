/*
 * Registers the player components and the RotationAxes enum with the engine's type registry,
 * pairing each C++ type with a string name.
 */
#include "game/player/PlayerTypes.h"

#include "game/player/CameraMovement.h"
#include "game/player/CameraOrbit.h"
#include "game/player/ChangeFootSteps.h"
#include "game/player/DropScript.h"
#include "game/player/Controller3DExample.h"
#include "game/player/HeadBobbing.h"
#include "game/player/MouseLook2.h"
#include "game/player/PlayerCheck.h"
#include "game/player/PlayerController.h"
#include "game/player/Sprint.h"
#include "game/player/TutorialVolume.h"

void registerPlayerTypes(engine::TypeRegistry& registry) {
  // These numbers repeat the values of RotationAxes in MouseLook2.h; a change there needs the same
  // change here.
  registry.addEnum<RotationAxes>({{"MouseXAndY", 0}, {"MouseX", 1}, {"MouseY", 2}});
  registry.add<Controller3DExample>("Controller3DExample");
  registry.add<Sprint>("Sprint");
  registry.add<MouseLook2>("MouseLook2");
  registry.add<HeadBobbing>("HeadBobbing");
  registry.add<CameraMovement>("CameraMovement");
  registry.add<CameraOrbit>("CameraOrbit");
  registry.add<ChangeFootSteps>("ChangeFootSteps");
  registry.add<PlayerController>("PlayerController");
  registry.add<PlayerCheck>("PlayerCheck");
  registry.add<DropScript>("DropScript");
  registry.add<TutorialVolume>("TutorialVolume");
}

// Clears nothing; this is the place to reset a mutable static if a player component gains one.
void resetPlayerStatics() {}
