// A control terminal: with the object it depends on in the key inventory, using it wins the
// level at once; without it nothing happens and its use button stays.
#pragma once

#include "game/interaction/Interactable.h"

class ControlTerminal : public Interactable {
 public:
  int DependencyObjectId = 0;

  void start() override;
  void onCollection() override;
  static void describe(engine::TypeBuilder<ControlTerminal>& t);
};
