#include "game/ui/menu/SettingStepper.h"

#include "engine/audio/AudioSystem.h"
#include "game/core/PreferenceManager.h"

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
  }
  return 0;
}

void SettingStepper::change(int by) {
  int next = value() + by;
  switch (setting) {
    case PlayerSetting::MusicVolume: PreferenceManager::setMusicVolume(next); break;
    case PlayerSetting::EffectsVolume: PreferenceManager::setEffectsVolume(next); break;
    case PlayerSetting::VoiceVolume: PreferenceManager::setVoiceVolume(next); break;
    case PlayerSetting::LookSensitivity: PreferenceManager::setLookSensitivity(next); break;
  }
  showValue();
  applyVolumes(engine());
}

void SettingStepper::applyVolumes(engine::Engine& engine) {
  auto* audio = engine.system<engine::AudioSystem>();
  if (!audio) return;
  audio->setGroupVolume(engine::AudioGroup::Music, PreferenceManager::getMusicVolume() / 100.f);
  audio->setGroupVolume(engine::AudioGroup::Effects, PreferenceManager::getEffectsVolume() / 100.f);
  audio->setGroupVolume(engine::AudioGroup::Voice, PreferenceManager::getVoiceVolume() / 100.f);
}

void SettingStepper::showValue() {
  if (valueText) valueText->text = std::to_string(value()) + "%";
}
