// The falling chandelier: once `cat` is active, the neighbour (the object named "Neighbor")
// walking in hides `point`, drops the chandelier (the rigid body of the object tagged "Chandler")
// and completes the level three seconds later.
#pragma once

#include "engine/core/Engine.h"
#include "game/core/Constant.h"

namespace engine {
class Rigidbody;
}
class HUD;

class Gravity : public engine::Component {
 public:
  static constexpr float kWinDelay = 3;
  static inline BasicCallBack reached;  // never raised

  engine::Ref<engine::SceneObject> cat;    // its activity arms the volume
  engine::Ref<engine::SceneObject> point;  // hidden as the chandelier falls
  engine::Ref<engine::Rigidbody> chandler; // found when started
  engine::Ref<HUD> mhud;                   // found when started

  void CompleteLevel();
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void resetStatics() { reached.clear(); }
  static void describe(engine::TypeBuilder<Gravity>& t);
};
