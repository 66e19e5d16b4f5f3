// Sound: clips, sources, the listener and the audio system. See AudioSource.h and AudioSystem.h.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void registerAudioTypes(TypeRegistry& registry);  // AudioSource, AudioListener, AudioGroup
// Adds the audio system: a real device unless `headless` (or none opens), else the silent loopback.
// With an input service already installed, sound is silenced while the window has no focus.
AudioSystem& installAudio(Engine& engine, bool headless);

}  // namespace engine
