// Sound sources on the headless (loopback) output: what the timeline records, play on enable,
// clamping, one-shots at a point, and the mix written to a file.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::AudioSource;
using engine::AudioSystem;

// The asset root is the fixtures' audio folder, and clips are looked up in a second audio folder
// inside it. That is why a test that reads a file directly spells the path /audio/audio/ while a
// clip is loaded by its bare name.
engine::EngineOptions options() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/audio";
  o.strictScenes = true;
  return o;
}

// Each test gets its own engine, so timelines, logs and mixes never carry over from one test to
// the next. The audio pointer stays null until SetUp has installed the system into that engine.
struct AudioTest : ::testing::Test {
  engine::Engine e{options()};
  AudioSystem* audio = nullptr;

  void SetUp() override {
    // The types are registered before a test can load a scene, because the scene files hold audio
    // sources that the loader has to create. The true passed to installAudio is what the loopback
    // check in the first test depends on.
    engine::registerAudioTypes(e.types());
    audio = &engine::installAudio(e, true);
  }
  // Frames have a fixed length of 1/60 s, so the counts in the tests convert directly to sound
  // time: 6 frames are 0.1 s, 15 are 0.25 s, 30 are 0.5 s and 90 are 1.5 s.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.frame(1.0f / 60.0f);
  }
  // A clip that fails to load marks the test as failed but is still returned empty. The fatal
  // ASSERT macros cannot be used here, since they need a function that returns void.
  engine::AudioClip clip(const std::string& name) {
    std::string error;
    engine::AudioClip c = engine::loadAudioClip(e.assetDir(), name, error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  AudioSource* source(const std::string& name, const std::string& clipName) {
    auto* s = e.createObject(name)->addComponent<AudioSource>();
    s->clip = clip(clipName);
    return s;
  }
};

TEST_F(AudioTest, HeadlessRunsRenderThroughTheLoopbackDevice) {
  EXPECT_EQ(audio->output(), AudioSystem::Output::Loopback);
}

TEST_F(AudioTest, TimelineRecordsAOneShotToItsEndAndAStoppedLoop) {
  AudioSource* radio = source("Radio", "hum");
  radio->loop = true;
  radio->setVolume(0.8f);
  radio->play();
  AudioSource* bell = source("Bell", "tone");
  bell->playOneShot(bell->clip, 0.5f);

  step(90);  // 1.5 s: the 0.5 s one-shot is over, the 1 s loop is in its second round
  EXPECT_TRUE(radio->isPlaying());
  EXPECT_NEAR(radio->time(), 0.5f, 0.02f);
  radio->stop();
  EXPECT_FALSE(radio->isPlaying());
  // A second play opens a new timeline entry and starts the clip from its beginning. After 30
  // frames the 1 s clip is at 0.5 s when looping is switched off, at 54 frames (0.9 s) it must
  // still sound, and at 60 frames (1.0 s) it must be over.
  radio->play();
  step(30);
  radio->loop = false;  // ends at the end of the round it is in
  step(24);
  EXPECT_TRUE(radio->isPlaying());
  step(6);
  EXPECT_FALSE(radio->isPlaying());

  const auto& t = audio->timeline();
  // Entries stand in the order the sounds were started: the radio's first play, the bell's
  // one-shot, then the radio's second play.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_TRUE(t[2].endedNaturally);
  EXPECT_NEAR(t[2].stop - t[2].start, 1.0, 0.001);
  EXPECT_EQ(t[0].clip, "hum");
  EXPECT_EQ(t[0].object, "Radio");
  EXPECT_TRUE(t[0].loop);
  // A sound cut by stop() is not a natural end, even though the loop had already passed the end of
  // its clip once. Its length follows the stepped frames, hence the wider tolerance than for the
  // sounds that ran out.
  EXPECT_FALSE(t[0].endedNaturally);
  EXPECT_FLOAT_EQ(t[0].volume, 0.8f);
  EXPECT_NEAR(t[0].stop - t[0].start, 1.5, 0.02);

  EXPECT_EQ(t[1].clip, "tone");
  EXPECT_EQ(t[1].object, "Bell");
  EXPECT_TRUE(t[1].oneShot);
  EXPECT_TRUE(t[1].endedNaturally);
  EXPECT_FLOAT_EQ(t[1].volume, 0.5f);
  EXPECT_NEAR(t[1].stop - t[1].start, 0.5, 0.001);
  EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(AudioTest, SoundsRunOnRealTimeAtTheirPitchAndPauseHoldsThem) {
  e.time().timeScale = 0;  // the game's pause does not stop sounds by itself
  AudioSource* fast = source("Fast", "hum");
  fast->setPitch(2);
  fast->play();
  AudioSource* held = source("Held", "hum");
  held->play();
  // Both sounds run for 0.25 s before one is paused. The 30 frames after that bring the total to
  // 0.75 s, past the 0.5 s the fast one needs, while the paused one must keep its position of 0.25
  // s.
  step(15);
  held->pause();
  EXPECT_FALSE(held->isPlaying());
  step(30);
  EXPECT_FALSE(fast->isPlaying());  // 1 s of clip at double speed: over after 0.5 s
  EXPECT_NEAR(audio->timeline()[0].stop - audio->timeline()[0].start, 0.5, 0.001);
  EXPECT_NEAR(held->time(), 0.25f, 0.02f);
  // Resuming takes effect inside the call: no frame is stepped before the check.
  held->unPause();
  EXPECT_TRUE(held->isPlaying());
}

TEST_F(AudioTest, PlayOnEnableFollowsActivationAndEnabling) {
  auto* parent = e.createObject("Room");
  auto* o = e.createObject("Radio", parent);
  // The object is switched off before the source is added, so the clip and playOnEnable can be set
  // while nothing is enabled yet. On an active object the source would be enabled before it had a
  // clip.
  o->setActive(false);
  auto* radio = o->addComponent<AudioSource>();
  radio->clip = clip("hum");
  radio->loop = true;
  radio->playOnEnable = true;
  EXPECT_FALSE(radio->isPlaying());

  o->setActive(true);
  EXPECT_TRUE(radio->isPlaying());
  step(6);
  parent->setActive(false);  // a parent switched off silences it too
  EXPECT_FALSE(radio->isPlaying());
  parent->setActive(true);
  EXPECT_TRUE(radio->isPlaying());
  EXPECT_NEAR(radio->time(), 0.0f, 1e-6f);  // starts again from the beginning
  radio->setEnabled(false);
  EXPECT_FALSE(radio->isPlaying());

  // There is one entry for each start: the object's own activation, which lasted 6 frames or 0.1
  // s, and the parent's reactivation. The second was ended with no frame in between, so the test
  // looks at its stop time and not at a length.
  const auto& t = audio->timeline();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR(t[0].stop - t[0].start, 0.1, 0.001);
  EXPECT_GE(t[1].stop, 0);

  // The source is enabled again first, so that the refusal below comes from the inactive object
  // and not from a disabled component.
  radio->setEnabled(true);
  o->setActive(false);
  radio->play();  // refused while inactive
  EXPECT_FALSE(radio->isPlaying());
  EXPECT_TRUE(e.log().contains("cannot play \"hum\" while inactive"));
}

TEST_F(AudioTest, AClipPlayedAtAPointOutlivesTheObjectThatPlayedIt) {
  auto* door = e.createObject("Door");
  AudioSource* point = AudioSource::playClipAtPoint(e, clip("tone"), {1, 0, 2}, 0.7f);
  ASSERT_NE(point, nullptr);
  // The sound was started through the engine and never tied to the door, so switching the door off
  // must not reach it. The 0.5 s tone is checked at 0.25 s, still playing, and again at 0.75 s,
  // when it is over.
  door->setActive(false);
  step(15);
  EXPECT_TRUE(point->isPlaying());
  EXPECT_FLOAT_EQ(point->transform().position().z, 2.0f);
  step(30);
  // The lookup goes by name because the object behind the point pointer has been destroyed by now,
  // and the pointer must not be used again.
  EXPECT_EQ(e.find("One shot audio"), nullptr);  // gone once it ended
  ASSERT_EQ(audio->timeline().size(), 1u);
  EXPECT_TRUE(audio->timeline()[0].endedNaturally);
  EXPECT_FLOAT_EQ(audio->timeline()[0].volume, 0.7f);
}

TEST_F(AudioTest, VolumeAndPitchAreClampedOnEveryWrite) {
  auto* s = e.createObject("S")->addComponent<AudioSource>();
  struct Case { float volume, pitch, wantVolume, wantPitch; };
  // The cases cover a value below the range, one inside it that must pass unchanged, one above it,
  // and a pitch of 0, which is a legal value and must not be replaced by a limit.
  for (Case c : {Case{-1, -4, 0, AudioSource::kMinPitch}, Case{0.25f, 1.5f, 0.25f, 1.5f},
                 Case{7, 40, 1, AudioSource::kMaxPitch}, Case{1, 0, 1, 0}}) {
    s->setVolume(c.volume);
    s->setPitch(c.pitch);
    EXPECT_FLOAT_EQ(s->volume(), c.wantVolume) << c.volume;
    EXPECT_FLOAT_EQ(s->pitch(), c.wantPitch) << c.pitch;
  }
  // Master and group volumes keep to the same 0 to 1 range as a source: 3 becomes 1 and -2 becomes
  // 0.
  audio->setMasterVolume(3);
  audio->setGroupVolume(engine::AudioGroup::Voice, -2);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1);
  EXPECT_FLOAT_EQ(audio->groupVolume(engine::AudioGroup::Voice), 0);
}

TEST_F(AudioTest, SceneDataNamesClipsAndIsClampedToo) {
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("Sources", report)) << report.text();
  auto* radio = e.find("Radio")->getComponent<AudioSource>();
  auto* bell = e.find("Bell")->getComponent<AudioSource>();
  EXPECT_EQ(radio->clip.name(), "hum");
  EXPECT_NEAR(radio->clip.length(), 1.0f, 1e-4f);
  EXPECT_EQ(radio->group, engine::AudioGroup::Music);
  EXPECT_FLOAT_EQ(radio->volume(), 1);
  // A pitch of 0 does not count as stopped: the same source is expected to be playing on the next
  // line.
  EXPECT_FLOAT_EQ(radio->pitch(), 0);
  EXPECT_TRUE(radio->isPlaying());  // played on enable as the scene came up
  EXPECT_FLOAT_EQ(bell->pitch(), AudioSource::kMaxPitch);
  EXPECT_EQ(bell->clip, clip("tone"));  // one copy of the samples, shared
}

TEST_F(AudioTest, SceneDataIsClampedAsItLoadsEvenOnSourcesThatNeverWoke) {
  engine::SceneReport report;
  ASSERT_TRUE(e.loadSceneNow("InactiveSources", report)) << report.text();
  // This takes the scene's first object, so Shelf has to stay first in the fixture. Its children
  // are inactive through it and have never woken, which means the limits must be applied while the
  // data is read and not in a wake-up step.
  engine::SceneObject* shelf = e.objects().front().get();  // inactive: finders do not see it
  ASSERT_EQ(shelf->name(), "Shelf");
  struct Case {
    const char* path;
    float volume, pitch;
  };
  for (Case c : {Case{"Radio", 1, AudioSource::kMaxPitch}, Case{"Clock", 0, AudioSource::kMinPitch}}) {
    engine::SceneObject* o = shelf->findChild(c.path);
    ASSERT_NE(o, nullptr) << c.path;
    auto* s = o->getComponent<AudioSource>();
    EXPECT_FLOAT_EQ(s->volume(), c.volume) << c.path;
    EXPECT_FLOAT_EQ(s->pitch(), c.pitch) << c.path;
  }
}

TEST_F(AudioTest, AMissingOrEscapingClipNameIsASceneError) {
  engine::SceneReport report;
  EXPECT_FALSE(e.loadSceneNow("MissingClip", report));
  // One load reports both bad names, so the loader must carry on after the first error. Each
  // search below checks a separate part of the text: the scene file, the place inside it, the file
  // that could not be opened, and the name that tries to leave the folder.
  std::string text = report.text();
  EXPECT_NE(text.find("scenes/MissingClip.json"), std::string::npos) << text;
  EXPECT_NE(text.find("/objects/0/components/0/clip"), std::string::npos) << text;
  EXPECT_NE(text.find("no_such_clip.wav: cannot open"), std::string::npos) << text;
  EXPECT_NE(text.find("\"../secret\" is not a valid clip name"), std::string::npos) << text;
}

TEST_F(AudioTest, TheLoopbackMixHoldsWhatPlayedAndMutingSilencesIt) {
  // Capture is switched on before the sound starts, so that positions in the mix match the time
  // since play().
  audio->setCaptureMix(true);
  AudioSource* bell = source("Bell", "hum");
  bell->play();
  step(15);
  audio->setMuted(true);
  step(15);
  const auto& mix = audio->capturedMix();
  const int rate = audio->mixRate();
  auto peak = [&](double from, double to) {
    int p = 0;
    // The mix is interleaved stereo, so a time becomes a frame number and is then doubled. At a
    // rate of 44100, for example, 0.05 s is frame 2205 and index 4410. Doubling after the cast
    // keeps the start on a left sample.
    for (std::size_t i = static_cast<std::size_t>(from * rate) * 2; i < static_cast<std::size_t>(to * rate) * 2 && i < mix.size(); ++i)
      p = std::max(p, std::abs(int(mix[i])));
    return p;
  };
  // Muting happens at 0.25 s. The first window ends before that, and the second starts 0.07 s
  // after it, so neither one straddles the change.
  EXPECT_GT(peak(0.05, 0.2), 3000);  // the tone, at its volume
  EXPECT_LT(peak(0.32, 0.5), 50);    // muted: silence, though the sound goes on
  EXPECT_TRUE(bell->isPlaying());

  auto path = scratchPath("prankhouse_audio_mix.wav");
  std::string error;
  ASSERT_TRUE(audio->writeCapturedMix(path.string(), error)) << error;
  auto back = engine::readWavFile(path.string(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->channels, 2);
  // The samples must survive the trip through the file bit for bit, so the vectors are compared
  // exactly and not within a tolerance.
  EXPECT_EQ(back->samples, mix);
  std::filesystem::remove(path);
}

// Left-handed world, OpenAL's right-handed one: a sound on the listener's right is louder in the
// right channel, and turning the listener round swaps the sides.
TEST_F(AudioTest, PositionedSoundsPanAroundTheListener) {
  audio->setCaptureMix(true);
  auto* ears = e.createObject("Camera");
  ears->addComponent<engine::AudioListener>();
  AudioSource* bell = source("Bell", "hum");
  bell->transform().setPosition({4, 0, 0});
  bell->spatialBlend = 1;
  bell->loop = true;
  bell->play();
  auto sides = [&] {
    // The size before stepping marks where the new samples begin, so each call measures just its
    // own 12 frames (0.2 s). Without it the second measurement would still contain the sound from
    // before the listener turned.
    std::size_t from = audio->capturedMix().size();
    step(12);
    const auto& mix = audio->capturedMix();
    double left = 0, right = 0;
    for (std::size_t i = from; i + 1 < mix.size(); i += 2) {
      left += std::abs(mix[i]);
      right += std::abs(mix[i + 1]);
    }
    return std::pair{left, right};
  };
  step(2);
  auto [left, right] = sides();
  EXPECT_GT(right, 2 * left);
  // Half a turn about the vertical axis puts the bell, which stays at x = 4, on the listener's
  // left.
  ears->transform().setEulerAngles({0, 180, 0});
  auto [left2, right2] = sides();
  EXPECT_GT(left2, 2 * right2);
}

}  // namespace

// The sound device keeps its own copy of a played clip and the clip lets its samples go. Another
// engine playing the same clip, or anything reading the samples, gets them whole from the file again.
TEST(AudioClipRelease, AClipTheDeviceHoldsPlaysAgainInAnotherEngineAndReadsBackWhole) {
  // One file of each format is used, because the samples have to be recovered by a different
  // decoder for each. Cutting four characters removes the extension: "hum.wav" gives "hum".
  for (std::string file : {"hum.wav", "chime_left.ogg"}) {
    SCOPED_TRACE(file);
    const std::string name = file.substr(0, file.size() - 4);
    std::string error;
    auto original = engine::readSoundFile(PRANKHOUSE_TEST_FIXTURES "/audio/audio/" + file, error);
    ASSERT_TRUE(original) << error;
    std::vector<int> peaks;
    // The first engine stays alive while the second plays, and shared keeps the clip alive between
    // rounds. The second round therefore meets a clip whose samples are already gone, which is the
    // situation under test.
    std::vector<std::unique_ptr<engine::Engine>> engines;
    engine::AudioClip shared;
    for (int round = 0; round < 2; ++round) {
      auto& e = *engines.emplace_back(std::make_unique<engine::Engine>(options()));
      engine::registerAudioTypes(e.types());
      AudioSystem& audio = engine::installAudio(e, true);
      audio.setCaptureMix(true);
      auto* s = e.createObject("Speaker")->addComponent<AudioSource>();
      s->clip = engine::loadAudioClip(e.assetDir(), name, error);
      ASSERT_TRUE(s->clip) << error;
      EXPECT_TRUE(round == 0 || s->clip == shared);  // the same clip, its samples let go
      shared = s->clip;
      s->play();
      for (int i = 0; i < 10; ++i) e.frame(1.0f / 60.0f);
      EXPECT_TRUE(s->clip.data()->samples.empty()) << "the device holds the only copy";
      int peak = 0;
      for (std::int16_t v : audio.capturedMix()) peak = std::max(peak, std::abs(int(v)));
      peaks.push_back(peak);
    }
    EXPECT_GT(peaks[0], 1000);
    // Had the second engine been handed the emptied samples, its peak would be near zero. The two
    // peaks may differ by a twentieth, so a first peak of 12000 allows 600 either way.
    EXPECT_NEAR(peaks[1], peaks[0], peaks[0] / 20);
    // pcm() must return the full sound although the samples member was found empty above, and the
    // frame count must not drop to zero with it.
    EXPECT_EQ(shared.data()->pcm(), original->samples);
    EXPECT_EQ(shared.data()->frames(), original->frames());
  }
}
