// Walks the child: the movement joystick's axes become a camera-relative direction on the floor,
// the capsule moves at movementSpeed with a fixed downward pull, and the model turns toward where
// it walks. Other components steer the child only through movementSpeed (0 freezes, 3 walks,
// 9 sprints), isSprint, isRotateTutorial and isActive.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
class CharacterMover;
class Joystick;
}  // namespace engine

class Controller3DExample : public engine::Component {
 public:
  static constexpr float ROTATE_SPEED = 2.0f;
  float movementSpeed = 5.0f;
  engine::Ref<engine::SceneObject> Hud;
  engine::Ref<engine::Joystick> MovementJoystick;
  engine::Ref<engine::SceneObject> mainCamera;
  engine::Vec3 vel;
  bool isActive = true;
  engine::Ref<engine::AudioSource> breathing;
  bool isSprint = false;
  bool isRotateTutorial = false;
  engine::Vec3 movement;

  void MoveWithEvent(engine::Vec3 inputMovement);
  void CommonMovementMethod(engine::Vec3 movement);
  void FaceDirection(engine::Vec3 direction);
  engine::Routine RotateCoroutine(engine::Vec3 direction);

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<Controller3DExample>& t);

 private:
  void setWalkingEffects(bool on);
  engine::Ref<engine::CharacterMover> _characterController;
  engine::Ref<engine::SceneObject> _mainCameraTransform;
  engine::Ref<engine::SceneObject> _playerTransform;  // the model, "Cocoon"
};
