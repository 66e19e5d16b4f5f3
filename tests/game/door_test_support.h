// The doors fixture: a room split by a wall with three doorways (a plain door the adults also
// use, a key door with its lock, a locked door), two usable objects sharing the use button
// (a toy and the key), the child, Mom patrolling through the plain door, and the HUD.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/Interactable.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace doortest {

struct House : gametest::FullGame {
  explicit House(const char* name, int level = 2) : FullGame(name, PRANKHOUSE_TEST_FIXTURES "/game/doors") {
    load("Doors");
    Constant::CurrLevel = level;  // as the level spawner would have set it; 1 is the tutorial
    input = e.service<engine::Input>();
    run(0.1f);
  }
  // Stands the child at (x, z), facing +z; the volumes notice at the next physics step.
  void standAt(float x, float z) {
    e.find("Player")->transform().setPosition({x, 0, z});
    run(0.1f);
  }
  // A finger on the button and off again, through the same input path a player uses.
  void tap(const char* path) {
    auto* ui = e.system<engine::UiSystem>();
    ui->layout();
    engine::Vec2 p;
    std::string why;
    ASSERT_TRUE(ui->buttonPoint(*e.find(path)->getComponent<engine::Button>(), p, why)) << path << ": " << why;
    input->touchDown(5, p);
    run(0.05f);
    input->touchUp(5, p);
    run(0.05f);
  }
  bool active(const char* path) const { return e.find(path) && e.find(path)->activeInHierarchy(); }
  bool holds(int id) const { return e.findWithTag("Manager")->getComponent<GameManagerScript>()->hasKey(id); }
  HUD& hud() const {
    engine::SceneObject* o = e.findWithTag("HUD");
    if (!o) throw std::runtime_error("no active HUD");
    return *o->getComponent<HUD>();
  }
  DoorManual& door(const char* name) const { return *e.find(name)->getComponent<DoorManual>(); }
  float doorYaw(const char* name) const {
    return e.find((std::string(name) + "/Frame/Pivot").c_str())->transform().localEulerAngles().z;
  }
  engine::Input* input = nullptr;
};

}  // namespace doortest
