// Keeps a filming camera on the near side of whatever stands between it and the face it films.
// The camera hangs from its parent, a rig kept at the filmed face (MapPosition), at its rest
// offset; when a wall or a cupboard cuts that line it swings round the face to the clearest side,
// and where every side is close it comes in before the first thing in the way. So the
// picture-in-picture of an adult cooking at a stove shows her, not the back of the wall.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class ClearShot : public engine::Component {
 public:
  float margin = 0.25f;  // kept between the camera and the first thing behind it

  void start() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<ClearShot>& t) { t.field("margin", &ClearShot::margin); }

 private:
  // How far the camera can hang at `swing` degrees round the face before something is in the way.
  float clearance(const engine::Transform& rig, float swing) const;

  engine::Vec3 rest_{};
  engine::Vec3 restAngles_{};
  float swing_ = 0;
};
