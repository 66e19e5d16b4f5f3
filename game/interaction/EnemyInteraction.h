// Base of the adults' reactions to pranks. A reaction object stays switched off until the child's
// prank switches it on; switching it on sends the adult to the object's WayPoint (unless
// disableRedirection), and the adult walking into its trigger volume plays the reaction.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}
class SoundManager;
class WayPoint;

class EnemyInteraction : public engine::Component {
 public:
  engine::Ref<SoundManager> soundMgr;  // found when the object is created
  bool disableRedirection = false;     // switching on leaves the adult's route as it is
  engine::Ref<engine::SceneObject> reactionCam;  // switched on when the adult arrives

  void awake() override;
  void onEnable() override;
  void onTriggerEnter(engine::Collider& other) override;
  // The reaction itself, run when an adult walks in.
  virtual void OnInteraction() {}
  // Bound to an animation event or control: takes the power-up beeper off the HUD.
  void StopBeeper();

  static void describe(engine::TypeBuilder<EnemyInteraction>& t);

 protected:
  // Sends the adult (tagged "Enemy") here: its destination and every point of its route become
  // this object's WayPoint.
  void redirectAdult();
  // The adult that walked in last, or the one found by tag before any has.
  engine::SceneObject* adult() const;
  // Calls `op` of this reaction after `seconds` of game time.
  void after(const char* op, float seconds) { invoke(op, seconds); }

 private:
  engine::Ref<engine::SceneObject> enteredAdult_;
};
