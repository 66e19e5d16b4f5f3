// An adult's sight volume (a trigger in front of the adult). While the child is inside, the
// adult looks from its eye point at the child every 0.4 s; the first clear look at a child outside
// a safe zone turns the player's camera to the adult's face and raises the alert.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/Physics.h"

class AlertComponent;

class LineOfSight : public engine::Component {
 public:
  static constexpr float LOOK_INTERVAL = 0.4f;
  static constexpr float LOOK_RANGE = 100;

  bool isMom = false;  // the camera turns to "MomHead", otherwise to "DadHead"
  std::optional<engine::RaycastHit> hit;  // the last look
  bool targetInLineOFSight = false;  // the child is inside and no alert has come from this volume yet
  engine::Ref<engine::SceneObject> pointForRaycast;  // the adult's eyes
  engine::Ref<AlertComponent> alertComp;
  engine::Ref<engine::SceneObject> _target;  // the child once seen

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // Turns the object tagged "MainCamera" over 1 s to face Mom's or Dad's head.
  static void turnCameraToHead(engine::Engine& engine, bool isMom);
  // The caught shot: over 1 s the camera steps back from `adult` to frame its face and arms from
  // a step away (closer where a wall stands behind), looking at its face.
  static void frameCaughtShot(engine::Engine& engine, bool isMom, engine::SceneObject& adult);
  static constexpr float kCaughtShotDistance = 1.7f;
  static void faceTowards(engine::SceneObject& adult, engine::SceneObject& head, engine::Vec3 toCamera);

  static void describe(engine::TypeBuilder<LineOfSight>& t);

 private:
  engine::Routine watch(engine::Ref<engine::SceneObject> child);
  bool canSee(engine::SceneObject& child);
  engine::RoutineHandle watching_;
};
