// A secondary character's controller: the tap reaction (the pocket object dropped, or, on
// "Penelope", every character called to the child), and a chase, a stun and a catch that the scene
// binds to its controls and animation events.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/enemy/ANIMATION_STATES.h"

namespace engine {
class NavMeshAgent;
}
class Animation_Controller;
class SoundManager;
class WayPointMovementNPC;

class NPC_Controller : public engine::Component {
 public:
  static constexpr float CHASE_SPEED = 3;
  static constexpr float CHASE_STEP = 0.2f;
  static constexpr float POCKET_DROP_DELAY = 3;
  static constexpr float RECOVERY_DELAY = 4;

  engine::Ref<WayPointMovementNPC> wayPointMovement;
  engine::Ref<engine::NavMeshAgent> NavAgent;
  float distanceForPlayerCatch = 1.25f;
  float escapeRange = 35;
  engine::Ref<Animation_Controller> npcAnimationController;
  engine::Ref<SoundManager> soundMgr;
  bool isAlert = false;
  bool stunned = false;
  engine::Ref<engine::SceneObject> PocketObject;
  ANIMATION_STATES NPC_rehabilate_State = ANIMATION_STATES::IDLE;
  float NPC_rehabilate_NavAgentSpeed = 0;
  engine::Ref<engine::SceneObject> Target;

  void Alert(engine::SceneObject* pTarget);
  void AlertPlayer();  // Alert with the object tagged "Player", for scene bindings
  void StopChasing();
  void onPlayerEscapeTheRange();
  void onLevelFailed() {}
  void Stunned(float stunTime);
  void NPC_Rehabilitation();
  void Rehabilitation_2();
  void AlertAllGuards();
  void EnablePocketObj();

  void start() override;
  void onPointerClick() override;

  static void describe(engine::TypeBuilder<NPC_Controller>& t);

 private:
  engine::Routine chase();
  void setState(ANIMATION_STATES state) const;
  engine::RoutineHandle chasing_;
};
