/*
 * Runs the house's sounds as small independent components that share no state with each other.
 * Some run on time: RandomSounds counts frames up to a drawn interval, and SnoringSound waits
 * once. Others run on trigger volumes, which tell the child from an adult by the tag of the
 * collider's object. DangerMusic polls the adults and the HUD every frame and switches its music
 * object on or off. Optional references are tested before use, so an unset one leaves its sound
 * out.
 */
#include "game/audio/HouseSounds.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HUD.h"

namespace {
bool isPlayer(engine::Collider& c) { return c.gameObject().compareTag(Constant::TAG::PLAYER); }
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
}  // namespace

void RandomSounds::start() {
  if (!Target) Target = engine().findWithTag(Constant::TAG::PLAYER);
}

void RandomSounds::update() {
  // Returning here also freezes timeCounter, so time spent near the child does not bring the next
  // line closer. Without a Target the distance is not tested and the adult mutters anywhere.
  if (Target && engine::Vec3::distance(transform().position(), Target->transform().position()) <= kQuietDistance)
    return;
  // The first line waits for the initial randomTime of 12; each later wait is drawn here, as the
  // previous one runs out.
  if (randomTime < timeCounter) {
    randomTime = engine().random().range(6.0f, 18.0f);
    timeCounter = 0;
    randomMusic = engine().random().range(0, 3);
    // The draw gives 0, 1 or 2 whatever the list holds, so this test guards the index. With two
    // clips a draw of 2 stays silent, and the next chance comes only after the new interval.
    if (randomMusic < static_cast<int>(duringPatroling.size()))
      engine::AudioSource::playClipAtPoint(engine(), duringPatroling[static_cast<std::size_t>(randomMusic)],
                                           transform().position());
  }
  timeCounter += time().deltaTime;
}

void RandomSounds::describe(engine::TypeBuilder<RandomSounds>& t) {
  t.field("duringPatroling", &RandomSounds::duringPatroling)
      .field("Target", &RandomSounds::Target)
      .field("randomTime", &RandomSounds::randomTime)
      .field("timeCounter", &RandomSounds::timeCounter);
}

// The name must match the op registered in describe; rename both together.
void SnoringSound::start() { invoke("StartSnoring", time); }
void SnoringSound::StartSnoring() { setActive(snoring, true); }

void SnoringSound::describe(engine::TypeBuilder<SnoringSound>& t) {
  t.field("snoring", &SnoringSound::snoring).required().field("time", &SnoringSound::time).op("StartSnoring",
                                                                                                &SnoringSound::StartSnoring);
}

void SoundOnTrigger::onTriggerEnter(engine::Collider& other) {
  // The half-second delay goes through the op name PlayDialogue, which describe registers.
  if (other.gameObject().compareTag(Constant::TAG::ENEMY)) invoke("PlayDialogue", 0.5f);
}

void SoundOnTrigger::PlayDialogue() {
  if (welldoneSound) welldoneSound->play();
}

void SoundOnTrigger::describe(engine::TypeBuilder<SoundOnTrigger>& t) {
  t.field("welldoneSound", &SoundOnTrigger::welldoneSound)
      .required()
      .op("PlayDialogue", &SoundOnTrigger::PlayDialogue)
      .op("PlaySound", &SoundOnTrigger::PlaySound);
}

void SoundChange::onTriggerEnter(engine::Collider& other) {
  if (!isPlayer(other)) return;
  if (nightSound) nightSound->stop();
  setActive(exitCollider, true);
  // The clip plays at a point in the world and not from a source on this object, which is switched
  // off on the next line.
  engine::AudioSource::playClipAtPoint(engine(), internalSound, transform().position());
  // With its object off the volume does not fire again, so this change happens once unless
  // something switches it back on.
  gameObject().setActive(false);
}

void SoundChange::onTriggerExit(engine::Collider&) { engine().time().timeScale = 1; }

void SoundChange::describe(engine::TypeBuilder<SoundChange>& t) {
  t.field("nightSound", &SoundChange::nightSound)
      .field("internalSound", &SoundChange::internalSound)
      .field("exitCollider", &SoundChange::exitCollider);
}

// Switches the objects that carry the sources and does not call play or stop. Both change in one
// call, so the two ambiences swap together.
void EnvironmentSoundChange::inside(bool in) {
  if (exteriorSound) exteriorSound->gameObject().setActive(!in);
  if (interiorSound) interiorSound->gameObject().setActive(in);
}

void EnvironmentSoundChange::onTriggerEnter(engine::Collider& other) {
  if (isPlayer(other)) inside(true);
}

void EnvironmentSoundChange::onTriggerExit(engine::Collider& other) {
  if (isPlayer(other)) inside(false);
}

// Only the exterior is set here; the interior stays as the scene has it until the child first
// crosses the volume.
void EnvironmentSoundChange::OnAwake() {
  if (exteriorSound) exteriorSound->gameObject().setActive(true);
}

void EnvironmentSoundChange::describe(engine::TypeBuilder<EnvironmentSoundChange>& t) {
  t.field("exteriorSound", &EnvironmentSoundChange::exteriorSound)
      .required()
      .field("interiorSound", &EnvironmentSoundChange::interiorSound)
      .required()
      .op("OnAwake", &EnvironmentSoundChange::OnAwake);
}

// One hunting adult in range is enough, and the search stops at the first. Without a Target there
// is no danger. An adult that is unset or inactive is skipped, so one that has been switched off
// cannot hold the music on.
bool DangerMusic::danger() const {
  if (!Target) return false;
  for (const auto& adult : adults) {
    if (!adult || !adult->activeInHierarchy()) continue;
    auto* chase = adult->getComponent<NeighbourController>();
    auto* route = adult->getComponent<WayPointMovement>();
    // Either sign counts: an alert chase, or a route in its random-waypoint mode. An adult may
    // lack either component.
    const bool hunting = (chase && chase->isAlert) || (route && route->moveRandomInWayPoints);
    // The limit itself counts as near: with distance 9, an adult exactly 9 away is a danger.
    if (hunting && engine::Vec3::distance(adult->transform().position(), Target->transform().position()) <= distance)
      return true;
  }
  return false;
}

void DangerMusic::update() {
  if (!music) return;
  const HUD* hud = nullptr;
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) hud = o->getComponent<HUD>();
  // Any outcome but "none" silences the music before danger() is asked, so an adult still chasing
  // cannot bring it back. Without a HUD the level counts as still running.
  if (hud && std::string(hud->outcome()) != "none") {
    setActive(music, false);
    return;
  }
  if (danger()) {
    // Each dangerous frame restarts the calm count, so short breaks in a chase do not cut the
    // music.
    calm_ = 0;
    // The count below grows only while the music is on. With calmSeconds 3 and frames of 0.5 s,
    // the sixth calm frame in a row reaches 3.0 and switches it off.
    setActive(music, true);
  } else if (music->activeSelf() && (calm_ += time().deltaTime) >= calmSeconds) {
    setActive(music, false);
  }
}

void DangerMusic::describe(engine::TypeBuilder<DangerMusic>& t) {
  t.field("music", &DangerMusic::music)
      .required()
      .field("adults", &DangerMusic::adults)
      .field("Target", &DangerMusic::Target)
      .required()
      .field("distance", &DangerMusic::distance)
      .field("calmSeconds", &DangerMusic::calmSeconds);
}
