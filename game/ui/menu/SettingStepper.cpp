/*
 * Both kinds of row work straight on the stored preferences and keep no copy of the value. A press
 * reads the stored value, writes the new one back, passes it on through PlayerSettings where the
 * engine needs it, then reads it again for the screen. So storing has to come before applying and
 * before showing. Enabling a row refreshes what it shows, or switches its object off if the
 * setting is for desktops and the build is not.
 */
#include "game/ui/menu/SettingStepper.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Render.h"
#include "game/core/PreferenceManager.h"

namespace {
// Rows a phone does not offer hide themselves.
bool desktopOnly(PlayerSetting s) { return s == PlayerSetting::WindowSize; }
bool desktopOnly(PlayerToggle s) { return s == PlayerToggle::FullScreen; }
}  // namespace

void SettingStepper::describe(engine::TypeBuilder<SettingStepper>& t) {
  t.field("setting", &SettingStepper::setting)
      .field("step", &SettingStepper::step)
      .field("valueText", &SettingStepper::valueText)
      .required()
      .op("Increase", &SettingStepper::Increase)
      .op("Decrease", &SettingStepper::Decrease);
}

int SettingStepper::value() const {
  switch (setting) {
    case PlayerSetting::MusicVolume: return PreferenceManager::getMusicVolume();
    case PlayerSetting::EffectsVolume: return PreferenceManager::getEffectsVolume();
    case PlayerSetting::VoiceVolume: return PreferenceManager::getVoiceVolume();
    case PlayerSetting::LookSensitivity: return PreferenceManager::getLookSensitivity();
    // A stored index past the table counts as its last entry: with four sizes, 7 reads as 3.
    case PlayerSetting::WindowSize: return std::min(PreferenceManager::getWindowSize(), PlayerSettings::kWindowSizeCount - 1);
  }
  return 0;
}

void SettingStepper::onEnable() {
  if (desktopOnly(setting) && !PlayerSettings::onDesktop()) gameObject().setActive(false);
  else showValue();
}

void SettingStepper::change(int by) {
  // The percentages get no limit here: at 100 with step 10 the setter is handed 110, and showValue
  // then reads back what is stored.
  int next = value() + by;
  switch (setting) {
    case PlayerSetting::MusicVolume: PreferenceManager::setMusicVolume(next); break;
    case PlayerSetting::EffectsVolume: PreferenceManager::setEffectsVolume(next); break;
    case PlayerSetting::VoiceVolume: PreferenceManager::setVoiceVolume(next); break;
    case PlayerSetting::LookSensitivity: PreferenceManager::setLookSensitivity(next); break;
    case PlayerSetting::WindowSize:
      // Wraps at both ends: from 0 down, (-1 + 4) % 4 is 3; from 3 up, (4 + 4) % 4 is 0. Adding
      // the count once covers steps of up to 4, so a window-size row needs its step set below the
      // default 10: (0 - 10 + 4) % 4 would be -2, no valid index.
      PreferenceManager::setWindowSize((next + PlayerSettings::kWindowSizeCount) % PlayerSettings::kWindowSizeCount);
      PlayerSettings::applyDisplay(engine());
      break;
  }
  showValue();
  PlayerSettings::applyVolumes(engine());
}

void SettingStepper::showValue() {
  if (!valueText) return;
  if (setting == PlayerSetting::WindowSize) {
    PlayerSettings::WindowSize size = PlayerSettings::kWindowSizes[value()];
    valueText->text = std::to_string(size.width) + " x " + std::to_string(size.height);
  } else {
    valueText->text = std::to_string(value()) + "%";
  }
}

void SettingToggle::describe(engine::TypeBuilder<SettingToggle>& t) {
  t.field("setting", &SettingToggle::setting)
      .field("checkMark", &SettingToggle::checkMark)
      .required()
      .op("Toggle", &SettingToggle::Toggle);
}

// InvertY or else full screen: a third toggle would need its own branch here and in Toggle.
bool SettingToggle::value() const {
  return setting == PlayerToggle::InvertY ? PreferenceManager::getInvertY() : PreferenceManager::getFullScreen();
}

void SettingToggle::Toggle() {
  if (setting == PlayerToggle::InvertY) PreferenceManager::setInvertY(!value());
  else {
    PreferenceManager::setFullScreen(!value());
    PlayerSettings::applyDisplay(engine());
  }
  if (checkMark) checkMark->setActive(value());
}

void SettingToggle::onEnable() {
  if (desktopOnly(setting) && !PlayerSettings::onDesktop()) gameObject().setActive(false);
  else if (checkMark) checkMark->setActive(value());
}

namespace PlayerSettings {

bool onDesktop() {
#if defined(__ANDROID__)
  return false;
#else
  return true;
#endif
}

void applyVolumes(engine::Engine& engine) {
  auto* audio = engine.system<engine::AudioSystem>();
  if (!audio) return;
  // Stored percent to a fraction: 70 gives 0.7.
  audio->setGroupVolume(engine::AudioGroup::Music, PreferenceManager::getMusicVolume() / 100.f);
  audio->setGroupVolume(engine::AudioGroup::Effects, PreferenceManager::getEffectsVolume() / 100.f);
  audio->setGroupVolume(engine::AudioGroup::Voice, PreferenceManager::getVoiceVolume() / 100.f);
}

void applyDisplay(engine::Engine& engine) {
  auto* render = engine.system<engine::RenderSystem>();
  if (!render || !render->hasWindow()) return;
  bool full = PreferenceManager::getFullScreen();
  // Leaving full screen comes before the resize and entering it after, so a switch either way sets
  // the size on a plain window.
  if (!full) render->setFullscreen(false);
  WindowSize size = kWindowSizes[std::min(PreferenceManager::getWindowSize(), kWindowSizeCount - 1)];
  render->setWindowSize(size.width, size.height);
  if (full) render->setFullscreen(true);
}

}  // namespace PlayerSettings
