// The screen effects: the heartbeat, the camera flash, the blinking button, the footprint
// highlight and the hide button's volume.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/core/Constant.h"
#include "game/ui/hud/Blink.h"
#include "game/ui/hud/FadeInOut.h"
#include "game/ui/hud/FootprintsBlinking.h"
#include "game/ui/hud/HeartBeatEffect.h"
#include "game/ui/hud/HideBtnBllink.h"

// ---------------------------------------------------------------------------------------------
// Heartbeat

void HeartBeatEffect::describe(engine::TypeBuilder<HeartBeatEffect>& t) {
  t.field("Neighbour1", &HeartBeatEffect::Neighbour1)
      .field("Neighbor2", &HeartBeatEffect::Neighbor2)
      .field("fastHeartBeat", &HeartBeatEffect::fastHeartBeat)
      .required()
      .field("isDeactive", &HeartBeatEffect::isDeactive)
      .field("distanceForFastHeartBeat", &HeartBeatEffect::distanceForFastHeartBeat)
      .field("distance", &HeartBeatEffect::distance);
}

void HeartBeatEffect::start() { startRoutine(beat(), "beat"); }

engine::Routine HeartBeatEffect::beat() {
  while (!isDeactive) {
    step();
    co_await engine::wait(kStepSeconds);
  }
}

// Takes one reading of how near the adults are and turns it into the pitch and volume of the beat.
// Each distance band sets only part of the sound, so whatever a band leaves alone keeps the value
// from an earlier step.
void HeartBeatEffect::step() {
  if (!fastHeartBeat) return;
  const bool anyone = (Neighbour1 && Neighbour1->activeInHierarchy()) || (Neighbor2 && Neighbor2->activeInHierarchy());
  // With neither adult active the beat goes back to normal pitch and calm volume, and distance
  // keeps its last reading.
  if (!anyone) {
    fastHeartBeat->setPitch(1);
    fastHeartBeat->setVolume(kCalmVolume);
    return;
  }
  const engine::Vec3 at = transform().position();
  // The huge start value lets std::min take the first adult's distance; the check above ensures
  // that at least one reference is set.
  float d = 1e9f;
  for (const engine::Ref<engine::SceneObject>* adult : {&Neighbour1, &Neighbor2})
    if (*adult) d = std::min(d, ((*adult)->transform().position() - at).length());
  distance = d;
  if (d > distanceForFastHeartBeat) return;  // out of reach: the beat stays as it was
  // Reached only when distanceForFastHeartBeat is above 15, since the line before has already
  // returned for anything farther than that limit.
  if (d > 15) {
    fastHeartBeat->setVolume(kFarVolume);
    return;
  }
  // Volume rises in a straight line as the adult nears: with a limit of 20 and d = 5 it is (20 -
  // 5) / 20 = 0.75. The pitch below joins in under 10, giving (10 - 5) / 20 + 1 = 1.25 here and
  // 1.5 at distance 0.
  fastHeartBeat->setVolume((distanceForFastHeartBeat - d) / distanceForFastHeartBeat);
  if (d < 10) fastHeartBeat->setPitch((10 - d) / 20 + 1);
}

// ---------------------------------------------------------------------------------------------
// Flash

void FadeInOut::describe(engine::TypeBuilder<FadeInOut>& t) {
  t.field("flash", &FadeInOut::flash)
      .required()
      .field("inc", &FadeInOut::inc)
      .field("startDelay", &FadeInOut::startDelay)
      .field("speed", &FadeInOut::speed)
      .field("Border", &FadeInOut::Border);
}

void FadeInOut::start() { startRoutine(fade(), "fade"); }

// inc can run past 0 or 1 by part of a frame's step, so the alpha is clamped here while inc itself
// is not.
void FadeInOut::setOpacity() {
  if (flash) flash->color = engine::Color{1, 1, 1, std::clamp(inc, 0.0f, 1.0f)};
}

engine::Routine FadeInOut::fade() {
  co_await engine::wait(startDelay);
  if (Border) Border->setActive(true);
  // speed is opacity per second, so from 0 a speed of 2 takes about half a second. It must be
  // positive for inc to reach 1 and end the loop.
  while (inc < 1) {
    inc += time().deltaTime * speed;
    setOpacity();
    co_await engine::endOfFrame();
  }
  co_await engine::wait(0.4);
  // Running until inc is below 0 makes the last pass write an alpha of exactly 0.
  while (inc >= 0) {
    inc -= time().deltaTime * speed;
    setOpacity();
    co_await engine::endOfFrame();
  }
}

// ---------------------------------------------------------------------------------------------
// Blinking button

void Blink::describe(engine::TypeBuilder<Blink>& t) {
  t.field("One", &Blink::One).field("two", &Blink::two).field("speed", &Blink::speed).field("twoColor", &Blink::twoColor);
}

// Keeps the image's own colour before any blinking changes it, as look() needs it to restore the
// first state.
void Blink::awake() {
  if (auto* image = getComponent<engine::Image>()) oneColor_ = image->color;
}

void Blink::onEnable() { startRoutine(blink(), "blink"); }

void Blink::look(bool second) {
  auto* image = getComponent<engine::Image>();
  if (!image) return;
  // With no sprite file set for either state, the image keeps its sprite and only the colour
  // blinks.
  if (!One.file.empty() || !two.file.empty()) image->sprite = second ? two : One;
  image->color = second ? twoColor : oneColor_;
}

// speed is the seconds spent in each state, so a larger value blinks slower: 0.5 gives a full
// cycle of 1 s. Activity is tested once per cycle, after the first look is back.
engine::Routine Blink::blink() {
  while (gameObject().activeInHierarchy()) {
    co_await engine::wait(speed);
    look(true);
    co_await engine::wait(speed);
    look(false);
  }
}

// ---------------------------------------------------------------------------------------------
// Footprint highlight

void FootprintsBlinking::describe(engine::TypeBuilder<FootprintsBlinking>& t) {
  t.field("footprints", &FootprintsBlinking::footprints)
      .field("highlightedFootstep", &FootprintsBlinking::highlightedFootstep)
      .required();
}

void FootprintsBlinking::onEnable() { startRoutine(walk(), "walk"); }

engine::Routine FootprintsBlinking::walk() {
  std::size_t i = 0;
  while (gameObject().activeInHierarchy()) {
    co_await engine::wait(kStepSeconds);
    // Wraps before the index is used: with three footprints i runs 0, 1, 2, then 3 becomes 0. An
    // empty list leaves 0 out of range, which the next check catches; a null entry still uses up
    // its step.
    if (i >= footprints.size()) i = 0;
    if (i < footprints.size() && footprints[i] && highlightedFootstep) {
      highlightedFootstep->transform().setPosition(footprints[i]->transform().position());
      highlightedFootstep->transform().setRotation(footprints[i]->transform().rotation());
    }
    ++i;
  }
}

// ---------------------------------------------------------------------------------------------
// Hide button's volume

void HideBtnBllink::awake() {
  if (!HUD) HUD = engine().findWithTag(Constant::TAG::HUD);
}
