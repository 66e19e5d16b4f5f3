/*
 * Moves the player by stick or sprint and turns its model the same way. update() reads the stick
 * into `movement`, CommonMovementMethod makes that a camera-relative step with gravity, and
 * FaceDirection restarts a routine that eases the model round. MoveWithEvent enters the same path
 * with its own vector. The turning applies to the child found in start(), not to this object.
 */
#include "game/player/Controller3DExample.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "game/core/Constant.h"

void Controller3DExample::describe(engine::TypeBuilder<Controller3DExample>& t) {
  t.field("movementSpeed", &Controller3DExample::movementSpeed)
      .field("MovementJoystick", &Controller3DExample::MovementJoystick)
      .required()
      .field("mainCamera", &Controller3DExample::mainCamera)
      .required()
      .field("isActive", &Controller3DExample::isActive)
      .field("breathing", &Controller3DExample::breathing)
      .field("isSprint", &Controller3DExample::isSprint)
      .field("isRotateTutorial", &Controller3DExample::isRotateTutorial);
}

void Controller3DExample::start() {
  Hud = engine().findWithTag(Constant::TAG::HUD);
  _characterController = getComponent<engine::CharacterMover>();
  _mainCameraTransform = engine().findWithTag("MainCamera");
  _playerTransform = gameObject().findChild("Cocoon");
}

void Controller3DExample::setWalkingEffects(bool on) {
  if (auto* footsteps = getComponent<engine::AudioSource>()) footsteps->setEnabled(on);
  if (mainCamera)
    if (auto* headBob = mainCamera->getComponent<engine::Animator>()) headBob->setEnabled(on);
}

void Controller3DExample::update() {
  if (isActive) {
    movement = MovementJoystick ? engine::Vec3{MovementJoystick->horizontal(), 0, MovementJoystick->vertical()}
                                : engine::Vec3{};
    if (isSprint) movement = {0, 0, 1};
    if (movement.x == 0 && movement.z == 0) {
      setWalkingEffects(false);
    } else if (!isRotateTutorial && (movement.z > 0 || movement.x > 0)) {
      setWalkingEffects(true);
    } else if (isRotateTutorial) {
      if (mainCamera)
        if (auto* headBob = mainCamera->getComponent<engine::Animator>()) headBob->setEnabled(false);
    }
    // Walking only backward or to the left keeps the effects as they were.
  }
  // Called outside the isActive test, so gravity goes on while the stick is not read; `movement`
  // then keeps its last value.
  CommonMovementMethod(movement);
}

// Takes the first two components as the stick's x and forward.
void Controller3DExample::MoveWithEvent(engine::Vec3 inputMovement) {
  CommonMovementMethod({inputMovement.x, 0, inputMovement.y});
}

void Controller3DExample::CommonMovementMethod(engine::Vec3 m) {
  engine::Vec3 d = _mainCameraTransform ? _mainCameraTransform->transform().transformDirection(m) : m;
  // Flattening before normalising keeps full speed when the camera looks down; normalising also
  // makes a half-pushed stick as fast as a full one.
  d.y = 0;
  d = d.normalized();
  FaceDirection(d);
  float dt = time().deltaTime;
  vel = d * movementSpeed * dt;
  // A steady fall of 9.8 units per second, not a growing one: vel is rebuilt at each call, and
  // 0.02 s gives -0.196.
  vel.y = dt * -9.8f;
  if (_characterController) _characterController->move(vel);
}

void Controller3DExample::FaceDirection(engine::Vec3 direction) {
  // The earlier turn is stopped first, so that two routines do not pull the model toward different
  // directions.
  stopRoutine("RotateCoroutine");
  startRoutine(RotateCoroutine(direction), "RotateCoroutine");
}

engine::Routine Controller3DExample::RotateCoroutine(engine::Vec3 direction) {
  // A zero direction ends here, so on releasing the stick the model keeps its present heading.
  if (direction.sqrLength() == 0 || !_playerTransform) co_return;
  const engine::Quat look = engine::Quat::lookRotation(direction);
  // Takes at least one step before the test, which matters because each move restarts the routine.
  // The turn ends within about 26 degrees, where the squared distance of the two unit vectors, 2 -
  // 2cos, falls to 0.2.
  do {
    if (!_playerTransform) co_return;
    engine::Transform& model = _playerTransform->transform();
    model.setRotation(engine::Quat::slerp(model.rotation(), look, time().deltaTime * ROTATE_SPEED));
    co_await engine::nextFrame();
  } while (_playerTransform && (direction - _playerTransform->transform().forward()).sqrLength() > 0.2f);
}
