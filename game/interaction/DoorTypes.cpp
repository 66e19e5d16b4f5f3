/*
 * Fills the given registry with the door, key, lock and furniture types, tying each class or enum
 * to what the registry knows it by. The single function keeps no state of its own, and the names
 * can be looked up after it has run. A new type needs its header included above and a line in the
 * function.
 */
#include "game/interaction/DoorTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/interaction/CallbackDoor.h"
#include "game/interaction/CardState.h"
#include "game/interaction/CollectAbleObjects.h"
#include "game/interaction/Collectable.h"
#include "game/interaction/DisableDoor.h"
#include "game/interaction/DoorLiver.h"
#include "game/interaction/DoorLocks.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/DoorOpenTutorial.h"
#include "game/interaction/DoorState.h"
#include "game/interaction/EnableDoor.h"
#include "game/interaction/FridgeDoorScript.h"
#include "game/interaction/LockSystem.h"
#include "game/interaction/LockerDoor.h"
#include "game/interaction/OpenDoor.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/interaction/SecretDoor.h"
#include "game/interaction/SecretDoorEnable.h"
#include "game/interaction/KeyNumberLabel.h"
#include "game/interaction/door_op.h"
#include "game/interaction/h002_findCam.h"
#include "game/interaction/h002_openAnim_S.h"
#include "game/interaction/h002_openDoor_S.h"
#include "game/interaction/h002_swing.h"

void registerDoorTypes(engine::TypeRegistry& registry) {
  // The strings repeat the class names letter for letter, so renaming a class in C++ leaves its
  // registered name unchanged until the string is edited too.
  registry.add<Collectable>("Collectable");
  registry.add<CollectAbleObjects>("CollectAbleObjects");
  registry.add<DoorManual>("DoorManual");
  // Its describe takes over DoorManual's fields through t.base and adds cake to them.
  registry.add<OpenFridge>("OpenFridge");
  registry.add<OpenDoorByKey>("OpenDoorByKey");
  registry.add<DoorLocks>("DoorLocks");
  registry.add<LockSystem>("LockSystem");
  registry.add<DisableDoor>("DisableDoor");
  registry.add<DoorState>("DoorState");
  registry.add<CardState>("CardState");
  registry.add<DoorLiver>("DoorLiver");
  registry.add<SecretDoor>("SecretDoor");
  registry.add<SecretDoorEnable>("SecretDoorEnable");
  registry.add<CallbackDoor>("CallbackDoor");
  registry.add<EnableDoor>("EnableDoor");
  registry.add<LockerDoor>("LockerDoor");
  registry.add<OpenDoor>("OpenDoor");
  // This type and FridgeDoorScript have an empty describe: they register a name, with no fields or
  // ops.
  registry.add<DoorOpenTutorial>("DoorOpenTutorial");
  registry.add<FridgeDoorScript>("FridgeDoorScript");
  // the furniture's own doors and drawers
  registry.addEnum<enumType>({{"Drawer", 0}, {"Door", 1}});
  // Labels are tied to fixed numbers, "Middle" to 2 for instance, so a change of the enum's values
  // has to be repeated here.
  registry.addEnum<enumDir>({{"Left", 0}, {"Right", 1}, {"Middle", 2}});
  registry.add<h002_openAnim_S>("h002_openAnim_S");
  registry.add<h002_openDoor_S>("h002_openDoor_S");
  registry.add<KeyNumberLabel>("KeyNumberLabel");
  registry.add<h002_findCam>("h002_findCam");
  registry.add<h002_swing>("h002_swing");
  registry.add<door_op>("door_op");
}
