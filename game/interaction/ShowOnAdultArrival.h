// A spot on an adult's route where the adult's own chore plays out (Mom dusting off a cobweb):
// the first adult walking into its trigger volume switches `objects` on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class ShowOnAdultArrival : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;

  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<ShowOnAdultArrival>& t);

 private:
  bool shown_ = false;  // the chore is done once
};
