// The sound manager: effects replace each other on the one effect source, identifiers that play
// nothing, the sprint stop, the random pitch, and one manager across scene loads.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/SituationSounds.h"
#include "game/audio/SoundManager.h"
#include "game_test_support.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Sfx = SoundManager::SoundEfect;

// A second of silence under the given name: long enough to still be playing when the next sound starts.
AudioClip clip(const std::string& name) {
  // One channel at 8000 samples a second, so 8000 zeros last 1 s.
  return AudioClip::fromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 0));
}

// Runs the sound manager against an audio system whose timeline records what was started, on which
// object, and when it stopped. The tests read that timeline instead of listening, with one fresh
// engine per test.
struct SoundTest : ::testing::Test {
  gametest::GameFixture f{"sounds", PRANKHOUSE_TEST_FIXTURES "/game/audio"};
  engine::AudioSystem* audio = nullptr;
  SoundManager* sounds = nullptr;

  void SetUp() override {
    // The audio types have to be registered before load() reads a scene that contains sound
    // sources.
    engine::registerAudioTypes(f.e.types());
    audio = &engine::installAudio(f.e, true);
  }
  void load(const std::string& scene = "Sounds") {
    engine::SceneReport report;
    ASSERT_TRUE(f.e.loadSceneNow(scene, report)) << report.text();
    sounds = f.e.findObjectOfType<SoundManager>();
    ASSERT_NE(sounds, nullptr);
    // Clips are set here so that the timeline shows known names. SCREAM gets none, which the table
    // of effects below relies on.
    sounds->DOORLOCK = clip("door_lock");
    sounds->HIDE = clip("hide");
    sounds->RUNNING = clip("running");
    sounds->FootStepSound->clip = clip("footstep");
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) f.e.frame(1.0f / 60.0f);
  }
  // Clip names of the timeline that are still playing.
  std::vector<std::string> playing() const {
    std::vector<std::string> out;
    // A negative stop time marks an entry that has not ended. The result follows timeline order,
    // so the expected lists are in starting order.
    for (const auto& entry : audio->timeline())
      if (entry.stop < 0) out.push_back(entry.clip);
    return out;
  }
};

TEST_F(SoundTest, EffectsReplaceEachOtherOnTheOneEffectSource) {
  load();
  struct Case {
    const char* what;
    std::vector<Sfx> played;
    std::vector<std::string> playingAfter;
  };
  const Case cases[] = {
      {"hide cuts off the door lock", {Sfx::DOOR_LOCK, Sfx::HIDE}, {"hide"}},
      {"the same effect restarts", {Sfx::HIDE, Sfx::HIDE}, {"hide"}},
      {"breath changes nothing", {Sfx::DOOR_LOCK, Sfx::BREATH}, {"door_lock"}},
      {"an unknown identifier changes nothing", {Sfx::DOOR_LOCK, static_cast<Sfx>(99)}, {"door_lock"}},
      {"an identifier without a clip leaves silence", {Sfx::DOOR_LOCK, Sfx::SCREAM}, {}},
      {"the footstep has a source of its own", {Sfx::HIDE, Sfx::FOOTSTEP}, {"hide", "footstep"}},
  };
  for (const Case& c : cases) {
    // Rows share one manager: both sources are silenced and the timeline emptied, so no sound of
    // an earlier row is counted in the next.
    sounds->efxSource->stop();
    sounds->FootStepSound->stop();
    audio->clearTimeline();
    for (Sfx s : c.played) {
      sounds->PlaySound(s);
      // Six frames are 0.1 s, far less than the 1 s clips, so a sound missing from the result was
      // cut off and did not simply run out.
      step(6);
    }
    EXPECT_EQ(playing(), c.playingAfter) << c.what;
    for (const auto& entry : audio->timeline())
      if (entry.clip != "footstep") {
        EXPECT_EQ(entry.object, "Sounds") << c.what << ": played on " << entry.object;
      }
  }
}

TEST_F(SoundTest, StopSoundStopsOnlyTheRunningLoopOnTheFirstSource) {
  load();
  sounds->PlaySound(Sfx::HIDE);
  sounds->StopSound(Sfx::HIDE);
  EXPECT_TRUE(sounds->efxSource->isPlaying()) << "only RUNNING stops anything";
  sounds->PlaySound(Sfx::RUNNING);
  sounds->StopSound(Sfx::RUNNING);
  EXPECT_FALSE(sounds->efxSource->isPlaying());

  // With the effect source elsewhere, the first source of the manager's object is the one stopped.
  AudioSource* loop = sounds->gameObject().getComponent<AudioSource>();
  // Effects now go to the footstep source, which separates the two: HIDE plays there while
  // StopSound still acts on the object's first source.
  sounds->efxSource = sounds->FootStepSound.get();
  loop->clip = clip("running");
  loop->play();
  sounds->PlaySound(Sfx::HIDE);
  sounds->StopSound(Sfx::RUNNING);
  EXPECT_FALSE(loop->isPlaying());
  EXPECT_TRUE(sounds->efxSource->isPlaying());
}

TEST_F(SoundTest, RandomPitchStaysForTheNextEffects) {
  load();
  // The range leaves out the normal pitch of 1, so an effect source that was not repitched fails
  // the check.
  sounds->lowPitchRange = 1.2f;
  sounds->highPitchRange = 1.3f;
  sounds->RandomizeSfx({clip("a"), clip("b")});
  const float drawn = sounds->efxSource->pitch();
  EXPECT_GE(drawn, 1.2f);
  EXPECT_LE(drawn, 1.3f);
  const std::string first = audio->timeline().back().clip;
  EXPECT_TRUE(first == "a" || first == "b") << first;
  sounds->PlaySound(Sfx::HIDE);
  EXPECT_FLOAT_EQ(sounds->efxSource->pitch(), drawn);
  EXPECT_EQ(playing(), std::vector<std::string>{"hide"});

  sounds->RandomizeSfx({});  // nothing to choose from: nothing changes
  EXPECT_EQ(playing(), std::vector<std::string>{"hide"});
  EXPECT_FLOAT_EQ(sounds->efxSource->pitch(), drawn);
}

TEST_F(SoundTest, OneManagerServesEveryScene) {
  load();
  // Kept because the second load() looks the manager up again and overwrites sounds.
  SoundManager* first = sounds;
  sounds->PlaySound(Sfx::HIDE);
  load();  // the scene brings a manager of its own again
  step();
  const auto managers = f.e.findObjectsOfType<SoundManager>();
  ASSERT_EQ(managers.size(), 1u);
  EXPECT_EQ(managers[0], first);
  EXPECT_TRUE(first->efxSource->isPlaying()) << "the effect plays on across the scene change";
}

TEST_F(SoundTest, ASceneWithoutTheSourcesIsReported) {
  engine::SceneReport report;
  EXPECT_FALSE(f.e.loadSceneNow("NoSources", report));
  // Both missing sources must be named in one report, so the check cannot stop at the first one.
  const std::string text = report.text();
  EXPECT_NE(text.find("efxSource"), std::string::npos) << text;
  EXPECT_NE(text.find("FootStepSound"), std::string::npos) << text;
}

TEST_F(SoundTest, SituationSoundsPlayEachReactionOnTheirOwnSource) {
  load();
  sounds->PlaySound(Sfx::HIDE);
  auto* adult = f.e.createObject("Mom");
  auto* source = adult->addComponent<AudioSource>();
  auto* situation = adult->addComponent<SituationSounds>();
  situation->mAudioSource = source;
  situation->snoring = clip("snoring");
  situation->mouseTrap = clip("mouse_trap");
  // Both reactions are called by name and share one source, so the mouse trap replaces the
  // snoring, while hide plays on through the manager's own source.
  f.e.call(*situation, "Snoring");
  f.e.call(*situation, "MouseTrap");
  EXPECT_EQ(playing(), (std::vector<std::string>{"hide", "mouse_trap"}));
}

}  // namespace
