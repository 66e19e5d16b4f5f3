// The key-card door: its volume (the box collider of this object) stays off until the card in
// doorCard has been taken; it is checked every 0.02 s for as long as the door exists.
#pragma once

#include "engine/core/Component.h"

class DoorState : public engine::Component {
 public:
  static constexpr float kCheckSeconds = 0.02f;

  engine::Ref<engine::SceneObject> doorCard;  // carries the CardState
  bool isCard = false;

  void start() override;
  void CheckCard();
  static void describe(engine::TypeBuilder<DoorState>& t);
};
