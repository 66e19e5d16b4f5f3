// Keeps its object over a target (a camera rig): the target's x and z, its own height, and the
// target's heading. A camera on it looking down is a heading-up map; one looking back along the
// rig films the target's face. With `targetTag` set, the target is the first active object of that
// tag, looked up again whenever the one followed is gone or switched off; with `facingPart` set, the
// heading is that child's (an adult's model turns on its own to face what it does). With
// `aboveFloor` its height is kept above the target's feet instead, so that a rig filming a face
// goes upstairs with her.
#pragma once

#include <string>

#include "engine/core/Component.h"

class MapPosition : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  std::string targetTag;
  std::string facingPart;
  bool aboveFloor = false;

  void awake() override;
  void lateUpdate() override;
  // Whether there is someone to follow (found at the last lateUpdate).
  bool following() const { return target && target->activeInHierarchy(); }

  static void describe(engine::TypeBuilder<MapPosition>& t) {
    t.field("target", &MapPosition::target)
        .field("targetTag", &MapPosition::targetTag)
        .field("facingPart", &MapPosition::facingPart)
        .field("aboveFloor", &MapPosition::aboveFloor);
  }

 private:
  float height_ = 0;  // with `aboveFloor`: the scene's height of the rig, kept over her feet
};
