// A marker on a level's last spot; nothing reads it but the scene data.
#pragma once

#include "engine/core/Component.h"

class Ennnd : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Ennnd>&) {}
};
