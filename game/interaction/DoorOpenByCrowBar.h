// A door to be forced with the crowbar. With the crowbar in the inventory the use button (with
// its panel and icon) shows at the door; without it the prompt says what is missing. Using it
// only takes the button away: the door itself is the level's business, and walking up again
// shows the button again.
#pragma once

#include "game/interaction/PrankSpot.h"

class DoorOpenByCrowBar : public PrankSpot {
 public:
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollection() override;

  static void describe(engine::TypeBuilder<DoorOpenByCrowBar>& t);

 private:
  // The use button, its panel and its icon (the button's first child).
  void showButtonGroup(bool shown);
  void listen(bool on);
};
