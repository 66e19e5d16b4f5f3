// One house serves every level: these small pieces switch scene objects on or off for the level
// being played (Constant::CurrLevel), each once, as its object starts or shows.
#pragma once

#include <vector>

#include "engine/core/Component.h"

// Deactivates its own object, when it starts, in one given level.
class LevelSwitch : public engine::Component {
 public:
  void start() override;

 protected:
  virtual int offInLevel() const = 0;
};

class DisableWindow : public LevelSwitch {
 public:
  static void describe(engine::TypeBuilder<DisableWindow>&) {}

 protected:
  int offInLevel() const override { return 3; }
};
class DisableCloset : public LevelSwitch {
 public:
  static void describe(engine::TypeBuilder<DisableCloset>&) {}

 protected:
  int offInLevel() const override { return 6; }
};
class DisableDoorMat : public LevelSwitch {
 public:
  static void describe(engine::TypeBuilder<DisableDoorMat>&) {}

 protected:
  int offInLevel() const override { return 8; }
};
class DisablePicture : public LevelSwitch {
 public:
  static void describe(engine::TypeBuilder<DisablePicture>&) {}

 protected:
  int offInLevel() const override { return 9; }
};
class DisableFreezer : public LevelSwitch {
 public:
  static void describe(engine::TypeBuilder<DisableFreezer>&) {}

 protected:
  int offInLevel() const override { return 10; }
};

// Off in the level `levelNumber` (never with -1).
class DisableObject : public LevelSwitch {
 public:
  int levelNumber = -1;
  static void describe(engine::TypeBuilder<DisableObject>& t);

 protected:
  int offInLevel() const override { return levelNumber; }
};

// Shown in the tutorial level only: it goes as it shows in any other level.
class Check : public engine::Component {
 public:
  void onEnable() override;
  static void describe(engine::TypeBuilder<Check>&) {}
};

// Four seconds after it shows, it goes (a spray's mist).
class DisableSray : public engine::Component {
 public:
  static constexpr float kSeconds = 4;
  void onEnable() override;
  void SprayDisable();
  static void describe(engine::TypeBuilder<DisableSray>& t);
};

// When created, sets every one of `objects` active (SwitchOn) or inactive.
class SwitchOnOff : public engine::Component {
 public:
  bool SwitchOn = false;
  std::vector<engine::Ref<engine::SceneObject>> objects;
  void awake() override;
  static void describe(engine::TypeBuilder<SwitchOnOff>& t);
};

// When it starts, activates its own object if `btn` is active.
class SetActive : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> btn;
  void start() override;
  static void describe(engine::TypeBuilder<SetActive>& t);
};

// Follows `target`'s position after each frame's updates.
class PositionSetter : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  void lateUpdate() override;
  static void describe(engine::TypeBuilder<PositionSetter>& t);
};

// The level-complete screen without Next: Retry and Home go up 30 units and this object goes.
class DisableNext : public engine::Component {
 public:
  static constexpr float kRaise = 30;
  engine::Ref<engine::SceneObject> Replay, Home;
  void onEnable() override;
  static void describe(engine::TypeBuilder<DisableNext>& t);
};
