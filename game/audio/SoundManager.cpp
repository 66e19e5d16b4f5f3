/*
 * Plays the game's short effects by identifier, by clip or by source. PlaySound sends footsteps to
 * their own source and looks up the clip for the rest, which PlaySingle then plays on the shared
 * effect source. RandomizeSfx takes the same path after drawing a clip and a pitch. The first
 * manager to wake records itself in the static live_ and outlasts scene loads, while later ones
 * remove themselves. Its sources may belong to a scene that goes away, so they are tested before
 * use.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

using SoundEfect = SoundManager::SoundEfect;

// Names and numbers repeat the enum in the header; a new effect has to be added in both places,
// and in clipFor if it plays a clip.
void SoundManager::registerSoundEfect(engine::TypeRegistry& registry) {
  registry.addEnum<SoundEfect>({{"CLICK", 0},
                                {"FOOTSTEP", 1},
                                {"DOOR_OPEN", 2},
                                {"SCREAM", 3},
                                {"OPEN_DOOR", 4},
                                {"CLOSE_DOOR", 5},
                                {"HIDE", 6},
                                {"UNHIDE", 7},
                                {"GRAVE_SOUND", 8},
                                {"CARD_COLLECTION", 9},
                                {"DOOR_LOCK", 10},
                                {"RUNNING", 11},
                                {"BREATH", 12},
                                {"UNLOCKING_WITH_KEY", 13},
                                {"STUN_GUN", 14},
                                {"LADY_PIN_REACTION", 15},
                                {"BEEPER", 16},
                                {"MAIN_GATE", 17}});
}

void SoundManager::describe(engine::TypeBuilder<SoundManager>& t) {
  t.field("efxSource", &SoundManager::efxSource)
      .required()
      .field("FootStepSound", &SoundManager::FootStepSound)
      .required()
      .field("lowPitchRange", &SoundManager::lowPitchRange)
      .field("highPitchRange", &SoundManager::highPitchRange)
      .field("buttonClick", &SoundManager::buttonClick)
      .field("SCREAM", &SoundManager::SCREAM)
      .field("DOOR_OPEN", &SoundManager::DOOR_OPEN)
      .field("OPEN_DOOR", &SoundManager::OPEN_DOOR)
      .field("CLOSE_DOOR", &SoundManager::CLOSE_DOOR)
      .field("HIDE", &SoundManager::HIDE)
      .field("UNHIDE", &SoundManager::UNHIDE)
      .field("GRAVESOUND", &SoundManager::GRAVESOUND)
      .field("CARDCOLLECTION", &SoundManager::CARDCOLLECTION)
      .field("DOORLOCK", &SoundManager::DOORLOCK)
      .field("RUNNING", &SoundManager::RUNNING)
      .field("UNLOCKINGWITHKEY", &SoundManager::UNLOCKINGWITHKEY)
      .field("STUNGUN", &SoundManager::STUNGUN)
      .field("LADYPIN", &SoundManager::LADYPIN)
      .field("BEEPER", &SoundManager::BEEPER)
      .field("MAIN_GATE", &SoundManager::MAIN_GATE)
      .op("PlayFootstep", &SoundManager::PlayFootstep);
}

void SoundManager::awake() {
  // One manager serves every scene: a scene that brings its own while one already lives (the
  // game-play scene loaded a second time) would pile up managers that never go away.
  if (live_ && live_.get() != this) {
    // The newcomer's whole object goes, not just this component, and the return leaves live_
    // pointing at the first manager.
    engine().destroy(&gameObject());
    return;
  }
  // Set before any later scene's manager wakes, since that one compares itself with it.
  // resetStatics clears it, after which the next manager to wake takes the place.
  live_ = this;
  engine().dontDestroyOnLoad(&gameObject());
}

// The pointer leads into this manager's own fields, so it is valid only as long as the manager is.
// An identifier with a field that was left unset still gives a non-null pointer, to an empty clip.
const engine::AudioClip* SoundManager::clipFor(SoundEfect sound) const {
  switch (sound) {
    case SoundEfect::CLICK: return &buttonClick;
    // DOOR_OPEN and OPEN_DOOR are separate identifiers with separate clips; they are easily
    // swapped by mistake.
    case SoundEfect::DOOR_OPEN: return &DOOR_OPEN;
    case SoundEfect::SCREAM: return &SCREAM;
    case SoundEfect::OPEN_DOOR: return &OPEN_DOOR;
    case SoundEfect::CLOSE_DOOR: return &CLOSE_DOOR;
    case SoundEfect::HIDE: return &HIDE;
    case SoundEfect::UNHIDE: return &UNHIDE;
    case SoundEfect::GRAVE_SOUND: return &GRAVESOUND;
    case SoundEfect::CARD_COLLECTION: return &CARDCOLLECTION;
    case SoundEfect::DOOR_LOCK: return &DOORLOCK;
    case SoundEfect::RUNNING: return &RUNNING;
    case SoundEfect::UNLOCKING_WITH_KEY: return &UNLOCKINGWITHKEY;
    case SoundEfect::STUN_GUN: return &STUNGUN;
    case SoundEfect::LADY_PIN_REACTION: return &LADYPIN;
    case SoundEfect::BEEPER: return &BEEPER;
    case SoundEfect::MAIN_GATE: return &MAIN_GATE;
    // FOOTSTEP has its own source and is handled in PlaySound before this lookup; BREATH has no
    // clip here, so asking for it does nothing.
    case SoundEfect::FOOTSTEP:
    case SoundEfect::BREATH: break;
  }
  return nullptr;
}

void SoundManager::PlaySound(SoundEfect sound) {
  // Footsteps go to FootStepSound, so they neither cut off the current effect nor are cut off by
  // one.
  if (sound == SoundEfect::FOOTSTEP) {
    PlayFootstep();
    return;
  }
  if (const engine::AudioClip* clip = clipFor(sound)) PlaySingle(*clip);
}

void SoundManager::StopSound(SoundEfect sound) {
  if (sound != SoundEfect::RUNNING) return;
  // Takes the first source on this object by component order, not efxSource by name, so reordering
  // the object's sources changes what is stopped.
  if (auto* first = gameObject().getComponent<engine::AudioSource>()) first->stop();
}

void SoundManager::PlaySingle(const engine::AudioClip& clip) {
  // The source may sit in a scene that has since been unloaded.
  if (!efxSource) return;
  // The old sound is stopped before its clip is replaced, so two effects never overlap on this
  // source.
  efxSource->stop();
  efxSource->clip = clip;
  efxSource->play();
}

// Plays on the caller's source with the clip already set there, and leaves the effect source
// alone.
void SoundManager::PlaySingle(engine::AudioSource& source) { source.play(); }

void SoundManager::StopSingle(engine::AudioSource& source) { source.stop(); }

void SoundManager::PlayFootstep() {
  if (FootStepSound) FootStepSound->play();
}

void SoundManager::RandomizeSfx(const std::vector<engine::AudioClip>& clips) {
  if (clips.empty() || !efxSource) return;
  auto& random = engine().random();
  // The upper bound is exclusive: three clips give an index of 0, 1 or 2. The empty list has been
  // turned away above, as it has nothing to draw.
  const int index = random.range(0, static_cast<int>(clips.size()));
  // Set before PlaySingle so that the clip starts at its new pitch. The default range allows 5
  // percent either way, 0.95 to 1.05.
  efxSource->setPitch(random.range(lowPitchRange, highPitchRange));
  PlaySingle(clips[static_cast<std::size_t>(index)]);
}
