// The adults' reaction sounds (pin, shouts, snoring, traps), each played on this component's own
// source by an animation event or a UI control named after the reaction.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class SituationSounds : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<SituationSounds>& t);

  engine::Ref<engine::AudioSource> mAudioSource;
  engine::AudioClip pinReaction, shoutBeforeLeave, shoutInFear, snoring, ladyScreem, animalTrap, animalTrapAfter,
      mouseTrap, mouseTrapAfter;

  void playPinReaction() { play(pinReaction); }
  void ShoutBeforeleave() { play(shoutBeforeLeave); }
  void ShoutInFear() { play(shoutInFear); }
  void Snoring() { play(snoring); }
  void LadyScreem() { play(ladyScreem); }
  void AnimalTrap() { play(animalTrap); }
  void AnimalTrapAfter() { play(animalTrapAfter); }
  void MouseTrap() { play(mouseTrap); }
  void MouseTrapAfter() { play(mouseTrapAfter); }

 private:
  void play(const engine::AudioClip& clip);
};
