/*
 * Registers the audio types for scene data and installs the engine's audio system, tying its
 * unfocused state to the input service's focus events.
 */
#include "engine/audio/Audio.h"

#include "engine/input/Input.h"

namespace engine {

void registerAudioTypes(TypeRegistry& registry) {
  registry.addEnum<AudioGroup>({{"Effects", 0}, {"Music", 1}, {"Voice", 2}});
  registry.add<AudioSource>("AudioSource");
  registry.add<AudioListener>("AudioListener");
}

AudioSystem& installAudio(Engine& engine, bool headless) {
  // A repeated call returns the installed system, ignoring `headless` and adding no second pair of
  // focus handlers.
  if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
  AudioSystem& audio = engine.addSystem(std::make_unique<AudioSystem>(engine, headless));
  // The token keeps a late focus event from reaching a system that is gone.
  if (Input* input = engine.service<Input>()) {
    // Held weakly, since a shared copy in the handlers would keep the token alive and the expiry
    // check would never trip.
    std::weak_ptr<char> alive = audio.alive_;
    AudioSystem* a = &audio;
    input->onFocusLost.add(a, 1, [alive, a] { if (!alive.expired()) a->setUnfocused(true); });
    input->onFocusGained.add(a, 1, [alive, a] { if (!alive.expired()) a->setUnfocused(false); });
  }
  return audio;
}

}  // namespace engine
