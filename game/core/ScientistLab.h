// The crazy scientist's lab ("CrazyScientistGamePlay"): the child looks for the lab's objects
// while the scientist works his round. Each object found (walked up to, ObjectInteraction, or
// picked up with the HUD's pick button) adds one to Constant::objectsCounter, which the HUD shows
// against the target. Once all are found the lab's terminal takes the child's code (the terminal
// key goes into the inventory), the objects of `onAllFound` switch on and the hint moves on:
// using the terminal then wins. The lab also starts the scientist's round, as the level spawner
// does for the adults of "GamePlay".
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {
class Text;
}
class HintManager;
class WayPoint;
class WayPointMovement;

class ScientistLab : public engine::Component {
 public:
  int target = 0;                    // the lab's objects to find
  engine::Ref<engine::Text> counterText;
  std::string counterFormat = "FOUND %d / %d";
  std::vector<std::string> hints;    // the hint bar: finding the objects, then the terminal
  engine::Ref<HintManager> hintBar;  // by reference: the bar may be hidden while the briefing runs
  int terminalKey = 0;               // what the terminal needs: given once all are found
  std::vector<engine::Ref<engine::SceneObject>> onAllFound;
  // The scientist's round, walked in a loop from the start (after patrolDelay seconds).
  engine::Ref<WayPointMovement> scientist;
  std::vector<engine::Ref<WayPoint>> route;
  float patrolDelay = 0;

  bool allFound() const { return allFound_; }

  void awake() override;
  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<ScientistLab>& t);

 private:
  void showCount();
  int shown_ = -1;
  bool allFound_ = false;
};
