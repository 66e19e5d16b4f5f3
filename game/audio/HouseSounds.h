// The sounds the house makes on its own: an adult muttering on its round, Dad's snoring, a sound
// when an adult walks into a volume, the night falling silent as the child slips in, and the
// ambience that follows the child in and out of the house.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

// An adult mutters a line now and then while it goes about: 12 s after the start, then every 6 to
// 18 s, counting only while the child is farther than 2.5 m (nobody mutters into the child's ear).
class RandomSounds : public engine::Component {
 public:
  static constexpr float kQuietDistance = 2.5f;
  std::vector<engine::AudioClip> duringPatroling;  // the first three are drawn
  engine::Ref<engine::SceneObject> Target;         // the child
  int randomMusic = 0;
  float randomTime = 12;
  float timeCounter = 0;

  void start() override;  // an unset Target is the child, found by its tag
  void update() override;
  static void describe(engine::TypeBuilder<RandomSounds>& t);
};

// `time` seconds after it starts, switches the snoring on.
class SnoringSound : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> snoring;
  float time = 2.5f;

  void start() override;
  void StartSnoring();
  static void describe(engine::TypeBuilder<SnoringSound>& t);
};

// An adult walking into the volume sets its sound off half a second later.
class SoundOnTrigger : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> welldoneSound;

  void onTriggerEnter(engine::Collider& other) override;
  void PlayDialogue();
  void PlaySound() { PlayDialogue(); }
  static void describe(engine::TypeBuilder<SoundOnTrigger>& t);
};

// The child coming in from the night: the night sound stops, `exitCollider` comes on, the inside
// sound plays once where the volume is, and the volume goes.
class SoundChange : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> nightSound;
  engine::AudioClip internalSound;
  engine::Ref<engine::SceneObject> exitCollider;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<SoundChange>& t);
};

// Inside the volume the interior ambience plays, outside it the exterior one, never both.
class EnvironmentSoundChange : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> exteriorSound, interiorSound;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void OnAwake();
  static void describe(engine::TypeBuilder<EnvironmentSoundChange>& t);

 private:
  void inside(bool in);
};

// The danger music: on while an adult that chases the child, or searches for it after it hid,
// is within `distance`; off again `calmSeconds` after the last such moment, and for good once
// the level has ended.
class DangerMusic : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> music;
  std::vector<engine::Ref<engine::SceneObject>> adults;
  engine::Ref<engine::SceneObject> Target;  // the child
  float distance = 9;
  float calmSeconds = 3;

  void update() override;
  // Whether an adult chases or searches within `distance` of the child now.
  bool danger() const;
  static void describe(engine::TypeBuilder<DangerMusic>& t);

 private:
  float calm_ = 0;
};
