// The prank house: the child, Mom (tagged "Enemy"), the HUD with its shared use button, the
// level manager's key inventory, a picture-in-picture view, a row of twelve prank spots at z -4
// and, switched off until the child's prank or a mission step brings them on, the reactions
// Mom walks into.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameManagerScript.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SecondaryCam.h"
#include "game_test_support.h"

namespace pranktest {

constexpr int kObjectId = 5;  // what every spot of the house depends on (the oil spot needs nothing)

struct House : gametest::FullGame {
  House() : FullGame("pranks", PRANKHOUSE_TEST_FIXTURES "/game/pranks") {
    loaded = load("Pranks");
    run(0.1f);
    if (loaded) mom_ = e.find("Mom");
  }
  bool loaded = false;

  // By path from an active root, through switched-off objects too.
  engine::SceneObject& obj(const std::string& path) {
    std::size_t slash = path.find('/');
    engine::SceneObject* o = e.find(path.substr(0, slash));
    while (o && slash != std::string::npos) {
      std::size_t next = path.find('/', slash + 1);
      std::string name = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
      engine::SceneObject* child = nullptr;
      for (engine::SceneObject* c : o->children())
        if (c->name() == name) child = c;
      o = child;
      slash = next;
    }
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
  }
  // Kept: the win screen hides the adults.
  engine::SceneObject& mom() { return *mom_; }
  int momState() { return mom().getComponent<engine::Animator>()->getInteger("State"); }
  engine::NavMeshAgent& momAgent() { return *mom().getComponent<engine::NavMeshAgent>(); }
  engine::Vec3 momPosition() { return mom().transform().position(); }
  float walkingSpeed() { return obj("Player").getComponent<Controller3DExample>()->movementSpeed; }
  bool won() { return e.findObjectOfType<HUD>()->isLevelWon; }
  bool viewLarge() { return e.findObjectOfType<SecondaryCam>()->isExpanded; }
  bool shown(const std::string& path) { return obj(path).activeInHierarchy(); }

  void give(int id) { e.findObjectOfType<GameManagerScript>()->AddKeyToInventory(id); }
  // Puts the child's camera body inside the spot's volume (or takes it back to the start).
  void walkInto(const std::string& spot) {
    engine::Vec3 p = obj("Spots/" + spot).transform().position();
    obj("Player").transform().setPosition(p);
    run(0.1f);
  }
  void walkAway() {
    obj("Player").transform().setPosition({0, 0, -10});
    run(0.1f);
  }
  // The shared use button, as the child's thumb presses it; false when it cannot be pressed.
  bool pressUse() {
    bool clicked = obj("Canvas/HUD/UsePanel/UseButton").getComponent<engine::Button>()->click();
    run(0.05f);
    return clicked;
  }
  // Waits out a frozen spot's turn, then uses it with the object in hand.
  void place(const std::string& spot) {
    give(kObjectId);
    walkInto(spot);
    run(0.6f);
    EXPECT_TRUE(pressUse()) << spot;
  }

  // Frames until `done` holds; the seconds that took, or -1 (and a failure) when it never did.
  float runUntil(const std::function<bool()>& done, float limit) {
    for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
      if (done()) return i / 60.f;
      e.frame(1 / 60.f);
    }
    ADD_FAILURE() << "not within " << limit << " s";
    return -1;
  }
  // Mom is inside the reaction's volume (its box is 1.5 wide; her capsule's radius is 0.3).
  bool momInside(const std::string& path) {
    engine::Vec3 d = momPosition() - obj(path).transform().position();
    return std::abs(d.x) < 1.05f && std::abs(d.z) < 1.05f;
  }

 private:
  engine::SceneObject* mom_ = nullptr;
};

}  // namespace pranktest
