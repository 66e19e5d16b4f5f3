// The number a furniture piece's label shows: the label is a point in the world (on the piece),
// and its number is drawn by a copy of a HUD text element kept over that point on the screen.
#pragma once

#include <string>

#include "engine/core/Component.h"

class KeyNumberLabel : public engine::Component {
 public:
  std::string text;
  engine::Ref<engine::SceneObject> screenLabel;  // the HUD element to copy (carries a Text)

  void setText(const std::string& value);

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<KeyNumberLabel>& t);

 private:
  engine::Ref<engine::SceneObject> shown_;  // this label's copy on the HUD
};
