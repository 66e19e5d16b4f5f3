// A tool put to use where it belongs: the use button shows only while the child holds the tool
// (or the spot needs nothing, -1); using it brings out the spot's object and, where the level is
// won by it, the win screen follows.
#pragma once

#include "game/interaction/PrankSpot.h"

class ToolPlacer : public PrankSpot {
 public:
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollection() override;

  static void describe(engine::TypeBuilder<ToolPlacer>& t);

 private:
  bool usable() const { return holds(DependencyObjectId) || DependencyObjectId == -1; }
};
