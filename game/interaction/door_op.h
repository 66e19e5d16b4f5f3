// A one-step door opener, bound to a UI control or an animation event.
#pragma once

#include "engine/core/Component.h"

class door_op : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> door;

  void open();

  static void describe(engine::TypeBuilder<door_op>& t);
};
