// Removes its object (the picture-in-picture view) in one episode; 0 and 1 both mean the first.
#pragma once

#include "engine/core/Component.h"
#include "game/core/Constant.h"

class DiableSecondaryCam : public engine::Component {
 public:
  int episodeNumber = 0;

  static int episode(int number) { return number <= 1 ? 1 : number; }
  void awake() override {
    if (episode(episodeNumber) == episode(Constant::CurrEP)) gameObject().setActive(false);
  }

  static void describe(engine::TypeBuilder<DiableSecondaryCam>& t) {
    t.field("episodeNumber", &DiableSecondaryCam::episodeNumber);
  }
};
