// What the prank spots have in common. A prank spot is a usable object where something the child
// collected earlier is put to use: the use button places it if the key inventory holds the
// object the spot depends on. Some spots freeze the child and turn its view to the spot before
// the button shows; they give the walk back when the child leaves without placing, so a child
// without the object is never stuck there.
#pragma once

#include "engine/math/Math.h"
#include "game/enemy/NeighbourController.h"
#include "game/interaction/Interactable.h"

class PrankSpot : public Interactable {
 public:
  int DependencyObjectId = 0;  // the inventory id needed; 0 is always held
  engine::Ref<engine::SceneObject> camObj;     // the camera body that walked in
  engine::Ref<NeighbourController> neighbor;   // the adult, found at start

  void start() override;
  // The plain entry: the child walked in, the use button shows. Spots that freeze or turn first
  // override it.
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  // Shows the use button, wired to this spot.
  void OnRotateComplete();

  static constexpr float WALK_SPEED = 3;  // the child's normal walk

 protected:
  // The fields and operations every spot has, under the names scene data uses.
  template <class T>
  static void describeSpot(engine::TypeBuilder<T>& t, const char* placedFlag);

  // The child's camera body walked in: remembered as camObj. False for any other collider.
  bool playerEntered(engine::Collider& other);
  // Freezes the child and turns the camera body towards `target`; the button shows 0.5 s later.
  // With the key tutorial done the button shows at once and nothing turns.
  void freezeAndTurnTowards(engine::Vec3 target);
  bool holds(int id) const;
  void setWalkingSpeed(float speed);
  // The placement's first steps: the walk back (where the spot gives it), the placed flag, and
  // the use button and its panel away.
  void beginPlacement(bool restoreWalk = true);
  // The last steps: the hint bar moves on and the spot's volume goes.
  void endPlacement();
  // Turns the camera body over 1 s to look at the child's own camera object (found by tag; the
  // same object in most levels, when the turn ends at the identity rotation).
  void turnTowardsPlayer();
  void turnTowards(engine::SceneObject& who, engine::Vec3 target);
  // The level-1 steps after the view turns back: the backward-walk arrows and tutorial.
  void showBackwardTutorial(const engine::Ref<engine::SceneObject>& backwardArrows,
                            const engine::Ref<engine::SceneObject>& forwardArrows,
                            const engine::Ref<engine::SceneObject>& hideBackTutorial);
  static void setShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->setActive(shown);
  }

  bool placed = false;  // set by a successful placement, never cleared

 private:
  bool froze_ = false;  // this spot took the walk away on entry
};

template <class T>
void PrankSpot::describeSpot(engine::TypeBuilder<T>& t, const char* placedFlag) {
  t.template base<Interactable>()
      .field("DependencyObjectId", static_cast<int T::*>(&PrankSpot::DependencyObjectId))
      .field(placedFlag, static_cast<bool T::*>(&PrankSpot::placed))
      .field("camObj", static_cast<engine::Ref<engine::SceneObject> T::*>(&PrankSpot::camObj))
      .field("neighbor", static_cast<engine::Ref<NeighbourController> T::*>(&PrankSpot::neighbor))
      .op("OnRotateComplete", static_cast<void (T::*)()>(&PrankSpot::OnRotateComplete));
}
