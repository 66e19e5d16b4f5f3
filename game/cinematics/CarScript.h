// The family car: an adult who walks into it gets in, the car drives off with its wheels spinning,
// and twenty seconds later the adult is back where it got in and walks on with its round.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class CarScript : public engine::Component {
 public:
  static constexpr float kSpeed = 4;           // metres per second along the car's own −y axis
  static constexpr float kAwaySeconds = 20;

  bool move = false;
  engine::Ref<engine::SceneObject> enemy;
  engine::Ref<engine::SceneObject> tire1, tire2, tire3, tire4;
  engine::Ref<engine::AudioSource> carSound;
  engine::Ref<engine::SceneObject> neighborObj;
  engine::Ref<engine::SceneObject> neighbor;

  void DisableState();
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<CarScript>& t);

 private:
  void setDriving(bool on);
};
