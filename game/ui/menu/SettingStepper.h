// One row of a settings panel (the menu's and the pause card's): a stored player setting (a
// volume, the look sensitivity, or on a desktop the window size) with - and + buttons and its
// value shown. A change is stored and applied at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

enum class PlayerSetting { MusicVolume, EffectsVolume, VoiceVolume, LookSensitivity, WindowSize };

class SettingStepper : public engine::Component {
 public:
  PlayerSetting setting = PlayerSetting::MusicVolume;
  int step = 10;  // percent per press (one size per press for the window size)
  engine::Ref<engine::Text> valueText;

  void Increase() { change(step); }
  void Decrease() { change(-step); }
  int value() const;

  void onEnable() override;
  static void describe(engine::TypeBuilder<SettingStepper>& t);

 private:
  void change(int by);
  void showValue();
};

// An on/off player setting with a check mark: invert-Y, or on a desktop full screen.
enum class PlayerToggle { InvertY, FullScreen };

class SettingToggle : public engine::Component {
 public:
  PlayerToggle setting = PlayerToggle::InvertY;
  engine::Ref<engine::SceneObject> checkMark;

  void Toggle();
  bool value() const;
  void onEnable() override;
  static void describe(engine::TypeBuilder<SettingToggle>& t);
};

// Hands the stored settings to the engine.
namespace PlayerSettings {
struct WindowSize {
  int width, height;
};
inline constexpr WindowSize kWindowSizes[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {1280, 960}};
inline constexpr int kWindowSizeCount = sizeof(kWindowSizes) / sizeof(kWindowSizes[0]);
// Whether this build runs on a desktop (window size and full screen are offered there only).
bool onDesktop();
// The music, effects and voice volumes to the audio system's groups.
void applyVolumes(engine::Engine& engine);
// Full screen and the window size to the window (nothing without one).
void applyDisplay(engine::Engine& engine);
}  // namespace PlayerSettings
