// A tool put to use where it belongs: the use button shows only while the child holds the tool
// (or the spot needs nothing, -1) and every other piece of a set it asks for; using it brings out
// the spot's object, turns the view to what plays and, where the level is won by it, the win screen
// follows.
#pragma once

#include <vector>

#include "game/interaction/PrankSpot.h"

class ToolPlacer : public PrankSpot {
 public:
  // What the child then watches: the view turns to it as the object comes out, and the child
  // stands while it plays. May be absent.
  engine::Ref<engine::SceneObject> viewTarget;
  // The other ids of a set the spot asks for besides DependencyObjectId (each of the chocolates
  // dropped over the floor): the button shows once every one is held.
  std::vector<int> alsoNeeded;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollection() override;

  static void describe(engine::TypeBuilder<ToolPlacer>& t);

 private:
  static constexpr float kLookSeconds = 0.8f;
  void lookAtPayoff(engine::Vec3 target);
  bool usable() const;
};
