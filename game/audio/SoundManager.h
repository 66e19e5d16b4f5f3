// The one player of the game's short sound effects. Every effect goes through the single effect
// source, so a new effect cuts off the one playing. Callers find the manager by searching the
// scene for it; it survives scene loads.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class TypeRegistry;
}  // namespace engine

class SoundManager : public engine::Component {
 public:
  enum class SoundEfect : std::int32_t {
    CLICK = 0,
    FOOTSTEP = 1,
    DOOR_OPEN = 2,
    SCREAM = 3,
    OPEN_DOOR = 4,
    CLOSE_DOOR = 5,
    HIDE = 6,
    UNHIDE = 7,
    GRAVE_SOUND = 8,
    CARD_COLLECTION = 9,
    DOOR_LOCK = 10,
    RUNNING = 11,
    BREATH = 12,
    UNLOCKING_WITH_KEY = 13,
    STUN_GUN = 14,
    LADY_PIN_REACTION = 15,
    BEEPER = 16,
    MAIN_GATE = 17,
  };
  static void registerSoundEfect(engine::TypeRegistry& registry);
  static void describe(engine::TypeBuilder<SoundManager>& t);

  engine::Ref<engine::AudioSource> efxSource;
  engine::Ref<engine::AudioSource> FootStepSound;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  engine::AudioClip buttonClick, SCREAM, DOOR_OPEN, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, GRAVESOUND,
      CARDCOLLECTION, DOORLOCK, RUNNING, UNLOCKINGWITHKEY, STUNGUN, LADYPIN, BEEPER, MAIN_GATE;

  void PlaySound(SoundEfect sound);
  // Only RUNNING stops anything: the first sound source of this object (the sprint loop).
  void StopSound(SoundEfect sound);
  // Cuts off the playing effect; an empty clip leaves silence.
  void PlaySingle(const engine::AudioClip& clip);
  void PlaySingle(engine::AudioSource& source);
  void StopSingle(engine::AudioSource& source);
  void PlayFootstep();
  // One of the clips at a random pitch in [lowPitchRange, highPitchRange]; the pitch stays on
  // the effect source for the effects after it.
  void RandomizeSfx(const std::vector<engine::AudioClip>& clips);

  void awake() override;
  static void resetStatics() { live_.reset(); }

 private:
  static inline engine::Ref<SoundManager> live_;  // the manager that survives scene loads

  // The clip PlaySound plays for an identifier, or null for those that play no clip.
  const engine::AudioClip* clipFor(SoundEfect sound) const;
};
