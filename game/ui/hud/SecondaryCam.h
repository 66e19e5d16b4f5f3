// The picture-in-picture view of an adult's reaction. So far only what the pranks' reactions
// call: the toggle between its small and large size.
#pragma once

#include "engine/core/Component.h"

class SecondaryCam : public engine::Component {
 public:
  bool isExpanded = false;  // the view is (growing to) large

  void resize() { isExpanded = !isExpanded; }

  static void describe(engine::TypeBuilder<SecondaryCam>& t) {
    t.field("isExpanded", &SecondaryCam::isExpanded).op("resize", &SecondaryCam::resize);
  }
};
