// An adult's chase and catch: once its relay raises the alert the adult drops its patrol and runs
// at the child, re-aiming every 0.2 s; within 1.5 units it catches the child, which fails the level
// 4 s later unless the level has been won or the adult is stunned. Also the adult's side of the
// stun, invisibility and distract power-ups.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Constant.h"

namespace engine {
class NavMeshAgent;
}
class AlertComponent;
class EnemyAnimationController;
class LineOfSight;
class SoundManager;
class WayPointMovement;

class NeighbourController : public engine::Component {
 public:
  static constexpr float CHASE_SPEED = 2.5f;
  static constexpr float CATCH_DISTANCE = 1.5f;
  static constexpr float CHASE_STEP = 0.2f;
  static constexpr float FAIL_DELAY = 4;
  static constexpr float PATROL_STOPPING_DISTANCE = 0.5f;

  // Raised whenever an adult becomes alerted.
  static inline BasicCallBack OnAlert;

  engine::Ref<LineOfSight> myLineOfSight;  // its isMom picks the head the camera turns to
  bool isSit = false;                      // follows the sit and stand animation events
  engine::Ref<engine::NavMeshAgent> NavAgent;
  engine::Ref<engine::SceneObject> Target;  // the chased child; empty when no chase is on
  engine::Ref<EnemyAnimationController> AnimationController;
  engine::Ref<SoundManager> soundMgr;
  bool isAlert = false;  // true while the adult chases; patrols hold still meanwhile
  engine::Ref<engine::SceneObject> playerCam;  // faced when the level fails; may be absent
  engine::Ref<AlertComponent> alert;
  bool stunned = false;  // a stunned adult's catch fails nothing
  engine::Ref<engine::SceneObject> secondaryCamera;
  engine::Ref<engine::SceneObject> neighborCam;  // hidden while chasing
  engine::Ref<engine::AudioSource> bossDialogue;  // the catch line; the level spawner sets its clip
  std::vector<engine::Ref<engine::SceneObject>> BGsound;  // silenced at the catch

  void Alert(engine::Ref<engine::SceneObject> pTarget);
  void onLevelFailed();
  void StartChasing();
  void StopChasing();
  void onPlayerEscapeTheRange();
  void onTargetActive();

  // The power-ups as the adult lives them; the HUD's buttons time them.
  void Stun();          // freezes in place and stops looking
  void RecoverFromStun();  // walks its route on at once and looks again
  void LoseSight();     // stops looking and cannot see the child; a running chase is called off
  void RegainSight();   // looks and sees again
  // Calls a running chase off where the adult stands (no route restart); false when none ran.
  bool EndChase();
  void Distracted();    // back to the route after the usual wait

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<NeighbourController>& t);
  static void resetStatics();

 private:
  engine::Routine chase();
  void catchTarget();
  void backToPatrol(bool withWait);
  void standStill();
  WayPointMovement* patrol() const;
  engine::RoutineHandle chasing_;
};
