// Sounds that cut-scene and prop animations play through their animation events: the working
// machine, the car of level 6's cut-out, the cue ball's strike, knocks and pot. Each operation
// plays its one sound source; nothing in code calls them.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class CinematicSounds : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> workingAudio;
  void WorkingSound();
  static void describe(engine::TypeBuilder<CinematicSounds>& t);
};

class CutOutSoundLevel6 : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> carSound;
  void CarSoundPlay();
  static void describe(engine::TypeBuilder<CutOutSoundLevel6>& t);
};

class CueBallAnimSound : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> cueBallSound, ballCollideSound, ballPotSound;
  void AnimSoundPlay();
  void BallCollideSoundPlay();
  void BallPotSoundPlay();
  static void describe(engine::TypeBuilder<CueBallAnimSound>& t);
};

// Marks an animated prop whose clips carry sound events; it has no behaviour of its own.
class AnimationSounds : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<AnimationSounds>&) {}
};
