// The placed cat: every frame the cat is out, the adults are told (they do nothing about it yet).
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class CatPlaced : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Cat;

  static inline BasicCallBack CatPlace;

  void update() override {
    if (Cat && Cat->activeInHierarchy()) CatPlace.raise();
  }

  static void describe(engine::TypeBuilder<CatPlaced>& t) { t.field("Cat", &CatPlaced::Cat); }
  static void resetStatics() { CatPlace.clear(); }
};
