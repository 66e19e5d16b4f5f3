// An inventory entry without the use button: a UI control or an animation event calls its
// onCollection, which puts ObjectID into the key inventory.
#pragma once

#include "engine/core/Component.h"

class GameManagerScript;

class Collectable : public engine::Component {
 public:
  int ObjectID = 0;
  bool isFinaleObject = false;
  engine::Ref<GameManagerScript> gameManager;  // found at start (tag "Manager")

  virtual void onCollection();
  void start() override;

  static void describe(engine::TypeBuilder<Collectable>& t);
};
