// A trigger volume that advances the hint each time the player's camera enters it.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

class Update_Hint : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Update_Hint>&) {}

  void onTriggerEnter(engine::Collider& other) override;
};
