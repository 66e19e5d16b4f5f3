// A group of HUD buttons shown from the level that first gives them and put away when the level
// ends; its `content` steps aside while the briefing is up, as the other play controls do. The
// power-ups' group also watches the adults: each time one comes near, the beeper goes.
#pragma once

#include "engine/core/Component.h"

class HUD;

class PowerUpButtons : public engine::Component {
 public:
  engine::Ref<HUD> hud;      // the object tagged "HUD" when empty
  engine::Ref<engine::SceneObject> content;  // hidden while the briefing is up
  int fromLevel = 2;         // levels before this one show no power-ups
  float beeperRange = 8;     // an adult this near sets the beeper off
  float beeperRearm = 11;    // ... once it has been this far away again
  bool watchAdults = true;   // sound the beeper

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<PowerUpButtons>& t);

 private:
  bool beeperArmed_ = true;
};
