// A subtitle line: shows the words of a voice line for a while, then hides itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class Caption : public engine::Component {
 public:
  engine::Ref<engine::Text> line;

  void show(const std::string& words, float seconds);
  void Hide();
  static void describe(engine::TypeBuilder<Caption>& t);
};
