// An adult's chase-and-catch controller. So far only what the patrol and the animation driver use:
// the alert and sit flags, the catch line, and the class-wide alert event.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/core/Constant.h"

class NeighbourController : public engine::Component {
 public:
  // Raised whenever an adult becomes alerted.
  static inline BasicCallBack OnAlert;

  engine::Ref<engine::AudioSource> bossDialogue;  // the catch line; the level spawner sets its clip
  bool isAlert = false;  // true while the adult chases; patrols hold still meanwhile
  bool isSit = false;    // follows the sit and stand animation events

  static void describe(engine::TypeBuilder<NeighbourController>& t);
  static void resetStatics();
};
