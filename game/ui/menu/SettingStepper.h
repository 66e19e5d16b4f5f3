// One row of the settings panel: a stored player setting (a volume or the look sensitivity)
// with - and + buttons and its value shown in percent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

enum class PlayerSetting { MusicVolume, EffectsVolume, VoiceVolume, LookSensitivity };

class SettingStepper : public engine::Component {
 public:
  PlayerSetting setting = PlayerSetting::MusicVolume;
  int step = 10;  // percent per press
  engine::Ref<engine::Text> valueText;

  void Increase() { change(step); }
  void Decrease() { change(-step); }
  int value() const;
  // Hands the stored volumes to the audio system's music, effects and voice groups.
  static void applyVolumes(engine::Engine& engine);

  void onEnable() override { showValue(); }
  static void describe(engine::TypeBuilder<SettingStepper>& t);

 private:
  void change(int by);
  void showValue();
};
