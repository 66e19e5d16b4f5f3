// A lab object the child finds by walking up to it: the child's body entering its trigger volume
// counts it once towards the lab's objects found (Constant::objectsCounter), says so in the log,
// puts out its marker and plays the object's own sound.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class ObjectInteraction : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> marker;  // the glow that shows it is still to be found

  bool counted() const { return counted_; }
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<ObjectInteraction>& t);

 private:
  bool counted_ = false;  // walking in again does not count it twice
};
