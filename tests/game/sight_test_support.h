// The sight tests' house: the child starting in a safe zone, Mom facing it across the room with
// her sight volume, a wall to hide behind and a safe nook in her view, Dad far away, and the HUD.
#pragma once

#include <functional>

#include "engine/nav/NavMeshAgent.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/NeighbourController.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace sighttest {

struct House : gametest::FullGame {
  engine::SceneObject* child = nullptr;
  engine::SceneObject* mom = nullptr;
  NeighbourController* momCtrl = nullptr;
  AlertComponent* momRelay = nullptr;
  LineOfSight* momSight = nullptr;
  HUD* hud = nullptr;

  House() : FullGame("sight", PRANKHOUSE_TEST_FIXTURES "/game/sight") {
    if (!load("Sight")) return;
    child = e.find("Player");
    mom = e.find("Mom");
    momCtrl = mom->getComponent<NeighbourController>();
    momRelay = e.find("Mom/Relay")->getComponent<AlertComponent>();
    momSight = e.find("Mom/Sight")->getComponent<LineOfSight>();
    hud = e.find("Canvas/HUD")->getComponent<HUD>();
    run(0.1f);
  }

  // Teleports the child; the safe zones it leaves and enters set its safe-zone flag.
  void placeChild(engine::Vec3 p) { child->transform().setPosition(p); }
  bool failScreenShown() const { return hud->LevelFailScreen->activeSelf(); }
  std::string outcome() const { return hud->outcome(); }

  // Seconds until `done` holds, or -1 when it does not within `limit`.
  float secondsUntil(const std::function<bool()>& done, float limit) {
    for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
      if (done()) return i / 60.f;
      e.frame(1 / 60.f);
    }
    return -1;
  }
};

}  // namespace sighttest
