// The pin on the chair. Walking up freezes the child and turns it to the chair; with the pin in
// the inventory the use button puts it on the seat, gives the walk back, moves the hint bar on
// and turns the view back (with the level-1 and level-3 tutorial steps).
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/PrankSpot.h"

class ChairWithPin : public PrankSpot {
 public:
  engine::Ref<engine::SceneObject> pin;
  static inline bool isVandalize = false;  // a vandalizing prank has been placed in this run
  engine::Ref<engine::AudioSource> spraySound;
  engine::Ref<engine::AudioSource> doorLock;
  engine::Ref<engine::SceneObject> hideBackTutorial;
  engine::Ref<engine::SceneObject> backwardArrows;
  engine::Ref<engine::SceneObject> ForwardArrows;
  engine::Ref<engine::SceneObject> blanketObject;
  engine::Ref<engine::AudioSource> ladyDialogue;
  engine::Ref<engine::AudioSource> ladyWallReaction;
  engine::Ref<engine::SceneObject> vandalizeEffect;

  void onTriggerEnter(engine::Collider& other) override;
  void onCollection() override;
  void RotateObject();
  static bool getVandalizeBool() { return isVandalize; }
  void levelWinSituation() {}
  void onBlanketThrown() {}

  static void describe(engine::TypeBuilder<ChairWithPin>& t);
  static void resetStatics() { isVandalize = false; }
};
