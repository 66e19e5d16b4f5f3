// The small animations of the menu screens, and the icon that swaps its picture on an event.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

// Turns about its z axis, clockwise, one turn a second, forever (a loading wheel).
class Spinner : public engine::Component {
 public:
  void start() override;
  static void describe(engine::TypeBuilder<Spinner>& t);
};

// Breathes while enabled: up to 1.05 ("Playbtn") or 1.2 and back, 0.4 s each way, forever.
class ScaleAnim : public engine::Component {
 public:
  void onEnable() override;
  static void describe(engine::TypeBuilder<ScaleAnim>& t);
};

// Pulses 50 times to 1.2 when started, also while time is stopped; shows `btn` while enabled.
class Scale : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> btn;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  static void describe(engine::TypeBuilder<Scale>& t);
};

// Grows once to 1.2 when started (a selected button).
class SelectedButtonAnimation : public engine::Component {
 public:
  void start() override;
  static void describe(engine::TypeBuilder<SelectedButtonAnimation>& t);
};

// While enabled, shows its `enabled` picture when Interactable.spriteChange is raised.
class SpriteChanger : public engine::Component {
 public:
  engine::Sprite enabled, disabled;  // scene data: "enabledSprite", "disabled" (kept, unused)
  bool isChanged = false;
  engine::Ref<engine::Image> image;  // empty: the Image on this object

  void Change();
  void onEnable() override;
  void onDisable() override;
  static void describe(engine::TypeBuilder<SpriteChanger>& t);
};
