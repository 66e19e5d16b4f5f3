// The furniture-door detector: a trigger box on a child of the player. While the player walks,
// it labels every furniture door and drawer (tags "DOOR", "DRAWER") within its box with a number;
// typing that number toggles the piece (with "Fire2" held, digits 0-9 reach labels 10-19).
// Without typed text (a touch device with no keyboard) nothing toggles.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
}

class h002_openDoor_S : public engine::Component {
 public:
  static constexpr float kMoveSample = 0.2f;  // seconds between two samples of the parent's place
  static constexpr float kMoving = 0.1f;      // metres per sample that count as walking

  std::vector<engine::Ref<engine::SceneObject>> allDoor;     // the labelled pieces
  std::vector<engine::Ref<engine::SceneObject>> keyNumbers;  // their labels
  engine::Ref<engine::SceneObject> keyNumberP;                // the label template
  bool on = true;
  bool colliderOn = true;
  int keyCount = 0;
  int allCount = 0;
  engine::Vec3 triggerCollider;  // the box's local scale
  engine::Vec3 half;
  engine::Vec3 parentNowPosition;
  engine::Vec3 parentLastPosition;
  float dis = 0;

  void keyEnter();
  engine::Routine waitMoveCheck(float waitTime);
  void findDoor();
  void addFindDoor();
  void exitDoor();
  void destroy();

  void start() override;
  void update() override;
  void onTriggerStay(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<h002_openDoor_S>& t);

 private:
  bool moving() const { return dis > kMoving; }
  std::vector<engine::Collider*> overlapping() const;
  void toggle(int index);
};
