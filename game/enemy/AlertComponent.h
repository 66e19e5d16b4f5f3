// An adult's alert relay: the looking switch that waypoints, hiding and the power-ups turn on and
// off, the adult's alert sounds, and the alert itself, which freezes the player and starts the chase.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class HUD;
class NeighbourController;

class AlertComponent : public engine::Component {
 public:
  // The child is hidden; cleared whenever a relay starts, kept by the hide logic.
  static inline bool hidePlayer = false;

  engine::Ref<NeighbourController> NController;
  bool foundPlayer = false;  // false while looking; true once looking stopped or the child was found
  engine::Ref<engine::AudioSource> footSteps;
  engine::Ref<engine::AudioSource> chaseSound;      // may be absent
  engine::Ref<engine::SceneObject> detectionSound;  // sounds the detection cue while active; may be absent
  engine::Ref<HUD> mHUD;
  // The child is invisible to this adult (the invisibility power-up): its sight test fails however
  // clear the view. Looking on and off (waypoints, hiding) leaves it alone.
  bool unseen = false;
  // The sight test fails: the child is unseen, or the adult is stunned.
  bool blind() const;

  void StartLookingForTarget();
  void StopLookingForTarget();
  // The child has been seen: freeze the player and send the adult after it.
  void Alert(engine::Ref<engine::SceneObject> target);
  void PlayChaseSound();
  void playFootStepSound();

  void start() override;

  static void describe(engine::TypeBuilder<AlertComponent>& t);
  static void resetStatics() { hidePlayer = false; }
};
