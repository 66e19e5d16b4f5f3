// The child eats a chocolate bar in three bites, crumbs flying at the first two.
#pragma once

#include "engine/core/Component.h"

class ChoclateAnim : public engine::Component {
 public:
  float camOnTime = 0;
  engine::Ref<engine::SceneObject> cam;
  engine::Ref<engine::SceneObject> particles;
  engine::Ref<engine::SceneObject> ChoclateBar1, ChoclateBar2, ChoclateBar3;
  engine::Ref<engine::SceneObject> ChoclateBase1, ChoclateBase2;

  void EnableCam();
  void Bite1();
  void Bite2();
  void Bite3();
  void HideParticle();
  void start() override;
  static void describe(engine::TypeBuilder<ChoclateAnim>& t);

 private:
  void bite(engine::Ref<engine::SceneObject>& bar, engine::Ref<engine::SceneObject>* base);
};
