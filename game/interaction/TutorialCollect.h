// The tutorial level's first pickup takes the player by the hand: on the first approach it stops
// the child and turns the view to itself, and only then offers the use button (with the collect
// prompt while the key tutorial is pending); the pickup shows the look-around lesson and gives
// the walk back. Once picked up, the key tutorial counts as done.
#pragma once

#include "engine/core/Routine.h"
#include "game/interaction/Interactable.h"

class TutorialCollect : public Interactable {
 public:
  static constexpr float kTurnSeconds = 1;

  bool isTriggered = false;  // the approach has happened; never cleared
  engine::Vec3 currentRotation;  // the camera body's Euler angles at the approach
  engine::Ref<engine::SceneObject> camObj;
  engine::Ref<engine::SceneObject> rotateJoystickTutorial;  // the next lesson, shown on pickup
  engine::Ref<engine::SceneObject> particles;  // marks the object until it is taken

  void onCollection() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void ValueResetter() { collectableValue = 0; }

  static void describe(engine::TypeBuilder<TutorialCollect>& t);

 private:
  engine::Routine OnRotateComplete(engine::Ref<engine::SceneObject> other);
  void setWalkingSpeed(float speed);
};
