// The run button: while held and the energy bar is not empty the child runs straight ahead;
// the bar drains while running and refills while not. Also a timed sprint for UI controls.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class Controller3DExample;
class SoundManager;

class Sprint : public engine::Component, public engine::PointerHandler {
 public:
  float waitTime = 5;
  float runningSpeed = 10;
  float walkingSpeed = 3;
  bool onSprint = false;
  engine::Ref<Controller3DExample> controller;
  engine::Ref<engine::Image> eneryFiller;
  engine::Ref<SoundManager> soundObject;
  engine::Ref<engine::Animator> cameraController;
  bool isSprintTutorial = false;
  engine::Ref<engine::SceneObject> alert;  // kept for scene data; nothing reads it

  void onDown();
  void onUp();
  void PlayerSprint();
  void DisableTutorial();

  // The button is pressed by a pointer, or on a desktop by the "sprint" key.
  void onPointerDown(const engine::PointerEvent&) override { onDown(); }
  void onPointerUp(const engine::PointerEvent&) override { onUp(); }

  void start() override;
  void update() override;
  void fixedUpdate() override;

  static void describe(engine::TypeBuilder<Sprint>& t);

 private:
  engine::Routine energyStep();
  void setButtonSound(bool on);
};
