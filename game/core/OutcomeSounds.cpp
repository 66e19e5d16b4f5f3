/*
 * Shared helpers for the screens that end or pause a level: they find and quiet the music, reset
 * the time scale, and reload or leave the scene. They keep no state, so a screen holds on to the
 * music list it was given.
 */
#include "game/core/OutcomeSounds.h"

#include "engine/audio/AudioSource.h"
#include "game/ads/Adds.h"
#include "game/core/Constant.h"
#include "game/core/LoadingBarScript.h"

namespace outcome {

Objects backgroundMusic(engine::Engine& e) {
  Objects out;
  for (engine::SceneObject* o : e.findAllWithTag("BGsound")) out.emplace_back(o);
  return out;
}

void setActive(const Objects& objects, bool active) {
  // Empty references are skipped, so a stored list can be used later.
  for (const auto& o : objects)
    if (o) o->setActive(active);
}

void setVolume(const Objects& objects, float volume) {
  for (const auto& o : objects)
    if (o)
      if (auto* source = o->getComponent<engine::AudioSource>()) source->setVolume(volume);
}

// Disables the sound source but leaves its object active.
void silenceDangerMusic(engine::Engine& e) {
  if (engine::SceneObject* danger = e.findWithTag("DangerSound"))
    if (auto* source = danger->getComponent<engine::AudioSource>()) source->setEnabled(false);
}

void restoreTime(engine::Engine& e) { e.time().timeScale = 1; }

void showInterstitial() {
  // Does nothing when no Adds instance exists.
  if (Adds::instance) Adds::instance->ShowInterstitialAd();
}

}  // namespace outcome

bool outcome::inLab(engine::Engine& e) { return e.sceneName() == Constant::SCENE::GAME_PLAY_SCIENTIST; }

const char* outcome::playedScene(engine::Engine& e) {
  return inLab(e) ? Constant::SCENE::GAME_PLAY_SCIENTIST : Constant::SCENE::GAME_PLAY;
}

// The bar is searched for on the cover and its children. An empty cover counts as having no bar,
// so the scene is then loaded directly.
bool outcome::loadBehind(engine::Engine& e, const engine::Ref<engine::SceneObject>& cover, const std::string& scene) {
  if (auto* bar = cover ? cover->getComponentInChildren<LoadingBarScript>() : nullptr) {
    bar->LoadLevel(scene);
    return true;
  }
  e.loadScene(scene);
  return false;
}
