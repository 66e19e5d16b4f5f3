// The HUD's power-ups: the stun gun (freezes the nearest adult within 10 m for 5 s), invisibility
// (no adult sees the child for 10 s, and a running chase is called off), distract (the nearest adult
// goes back to its route), their saved charges, the stun-gun lesson, the beeper and the rewarded
// offer that gives a charge for a video watched to the end.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Adds.h"
#include "game/audio/SoundManager.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/NeighbourController.h"
#include "game/player/Controller3DExample.h"
#include "game/player/MouseLook2.h"
#include "game/ui/hud/HUD.h"

namespace {

constexpr float NOTE_SECONDS = 2.5f;
// The lessons are cards beside play (the child starts in a safe corner): they go by themselves.
constexpr float LESSON_SECONDS = 12;
constexpr int BEEPER_STEPS = 21;
constexpr float BEEPER_STEP = 0.3f;

void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Mom and Dad, where they are out in this level.
std::vector<NeighbourController*> adultsOut(const HUD& hud) {
  std::vector<NeighbourController*> out;
  for (const auto& adult : {hud.MomObj, hud.DadObj})
    if (adult && adult->activeInHierarchy())
      if (auto* ctrl = adult->getComponent<NeighbourController>()) out.push_back(ctrl);
  return out;
}

}  // namespace

void HUD::describePowerUps(engine::TypeBuilder<HUD>& t) {
  t.field("player", &HUD::player)
      .field("neighbor", &HUD::neighbor)
      .field("neighborCtrl", &HUD::neighborCtrl)
      .field("neighborAnim", &HUD::neighborAnim)
      .field("isInvisible", &HUD::isInvisible)
      .field("isStunned", &HUD::isStunned)
      .field("stunTextCounter", &HUD::stunTextCounter)
      .field("invisibleTextCounter", &HUD::invisibleTextCounter)
      .field("StunGunTutorial", &HUD::StunGunTutorial)
      .field("RunTutorial", &HUD::RunTutorial)
      .field("rewardedPanel", &HUD::rewardedPanel)
      .field("rewardedKey", &HUD::rewardedKey)
      .field("beeper", &HUD::beeper)
      .field("powerUpNote", &HUD::powerUpNote)
      .field("powerUpNoteText", &HUD::powerUpNoteText)
      .op("Stunned", &HUD::Stunned)
      .op("StartMovement", &HUD::StartMovement)
      .op("Invisible", &HUD::Invisible)
      .op("Appear", &HUD::Appear)
      .op("Distract", &HUD::Distract)
      .op("ShowBeeper", &HUD::ShowBeeper)
      .op("HideBeeper", &HUD::HideBeeper)
      .op("showStunGunTutorial", &HUD::showStunGunTutorial)
      .op("hideStunGunTutorial", &HUD::hideStunGunTutorial)
      .op("StunRewardedVideo", &HUD::StunRewardedVideo)
      .op("InvisibleRewardedVideo", &HUD::InvisibleRewardedVideo)
      .op("ShowRewardedVideoEvent", &HUD::ShowRewardedVideoEvent)
      .op("ShowRewardedPanel", &HUD::ShowRewardedPanel)
      .op("HideRewardedPanel", &HUD::HideRewardedPanel)
      .op("GameOverReward", &HUD::GameOverReward)
      .op("HideNote", &HUD::HideNote)
      .field("RadarTutorial", &HUD::RadarTutorial)
      .field("mapTutorial", &HUD::mapTutorial)
      .op("showRadarTutorial", &HUD::showRadarTutorial)
      .op("HideRadarTutorial", &HUD::HideRadarTutorial)
      .op("EnableMapTutorial", &HUD::EnableMapTutorial)
      .op("DisableMapTutorial", &HUD::DisableMapTutorial);
}

NeighbourController* HUD::pickAdult() {
  NeighbourController* nearest = nullptr;
  float best = 0;
  const engine::Vec3 at = player ? player->transform().position() : engine::Vec3{};
  for (NeighbourController* ctrl : adultsOut(*this)) {
    float d = engine::Vec3::distance(ctrl->transform().position(), at);
    if (!nearest || d < best) {
      nearest = ctrl;
      best = d;
    }
  }
  neighborCtrl = nearest;
  neighbor = nearest ? &nearest->gameObject() : nullptr;
  neighborAnim = neighbor;
  return nearest;
}

void HUD::showCharges() {
  setText(stunTextCounter, std::to_string(PreferenceManager::GetStunCounter()));
  setText(invisibleTextCounter, std::to_string(PreferenceManager::GetInvisibleCounter()));
}

void HUD::note(const std::string& text) {
  if (!powerUpNote) return;
  setText(powerUpNoteText, text);
  powerUpNote->setActive(true);
  cancelInvoke("HideNote");
  invokeUnscaled("HideNote", NOTE_SECONDS);
}

void HUD::HideNote() { show(powerUpNote, false); }

// A chase called off hands the child its controls back (the alert took them).
void HUD::giveControlsBack() {
  for (NeighbourController* ctrl : adultsOut(*this))
    if (ctrl->isAlert) return;  // another adult still runs at the child
  if (auto* child = player ? player->getComponent<Controller3DExample>() : nullptr) {
    child->movementSpeed = 3;
    if (child->mainCamera)
      if (auto* bob = child->mainCamera->getComponent<engine::Animator>()) {
        bob->setEnabled(true);
        bob->speed = 1;
      }
  }
  if (engine::SceneObject* camera = engine().findWithTag("MainCamera"))
    if (auto* animator = camera->getComponent<engine::Animator>()) animator->speed = 1;
  if (player)
    if (auto* voice = player->getComponent<engine::AudioSource>()) voice->setVolume(1);
  if (playerCam) playerCam->setEnabled(true);
  show(joyStick, true);
  show(HUDITems, true);
  show(HintMod, true);
}

// ---------------------------------------------------------------------------------------------
// Stun gun

void HUD::Stunned() {
  const int charges = PreferenceManager::GetStunCounter();
  if (charges < 1) {
    StunRewardedVideo();
    ShowRewardedPanel();
    return;
  }
  NeighbourController* adult = pickAdult();
  if (!adult || !player || isStunned || isInvisible) return;
  if (engine::Vec3::distance(neighbor->transform().position(), player->transform().position()) >= STUN_RANGE) {
    note("Too far away: get within 10 m to stun.");
    return;
  }
  engine().time().timeScale = 1;  // a stun goes on with the game, whatever panel had stopped it
  hideStunGunTutorial();
  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::STUN_GUN);
  PreferenceManager::stunCounter = charges - 1;
  PreferenceManager::SetStunCounter(charges - 1);
  showCharges();
  adult->Stun();
  // A stunned adult cannot run on: the chase ends and the child may move again.
  if (adult->EndChase()) giveControlsBack();
  stunnedAdult_ = adult;
  isStunned = true;
  invoke("StartMovement", STUN_TIME);
}

void HUD::StartMovement() {
  if (stunnedAdult_) stunnedAdult_->RecoverFromStun();
  stunnedAdult_ = nullptr;
  isStunned = false;
}

// ---------------------------------------------------------------------------------------------
// Invisibility and distraction

void HUD::Invisible() {
  const int charges = PreferenceManager::GetInvisibleCounter();
  if (charges < 1) {
    InvisibleRewardedVideo();
    ShowRewardedPanel();
    return;
  }
  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::HIDE);
  isInvisible = true;
  PreferenceManager::invisibleCounter = charges - 1;
  PreferenceManager::SetInvisibleCounter(charges - 1);
  showCharges();
  bool calledOff = false;
  for (NeighbourController* adult : adultsOut(*this)) {
    calledOff = adult->isAlert || calledOff;
    adult->LoseSight();
  }
  if (calledOff) giveControlsBack();
  invoke("Appear", INVISIBLE_TIME);
}

void HUD::Appear() {
  isInvisible = false;
  for (NeighbourController* adult : adultsOut(*this)) adult->RegainSight();
}

void HUD::Distract() {
  if (NeighbourController* adult = pickAdult()) adult->Distracted();
}

// ---------------------------------------------------------------------------------------------
// The stun-gun lesson: offered once per player, right after the radar lesson (the first level with
// power-ups), and never once the stun gun has been fired.

void HUD::showStunGunTutorial() {
  PreferenceManager::setStunGunTutorial();
  show(StunGunTutorial, true);
  invokeUnscaled("hideStunGunTutorial", LESSON_SECONDS);
}

void HUD::hideStunGunTutorial() {
  if (!StunGunTutorial || !StunGunTutorial->activeSelf()) return;
  cancelInvoke("hideStunGunTutorial");
  show(StunGunTutorial, false);
  show(RunTutorial, true);
}

// ---------------------------------------------------------------------------------------------
// The beeper: blinks for a few seconds (an adult has come near).

void HUD::ShowBeeper() {
  if (!beeper) return;
  stopRoutine("BeeperBlink");
  if (soundMgr) soundMgr->PlaySound(SoundManager::SoundEfect::BEEPER);
  startRoutine(BeeperBlink(), "BeeperBlink");
}

engine::Routine HUD::BeeperBlink() {
  for (int step = 0; step < BEEPER_STEPS; ++step) {
    show(beeper, step % 3 != 0);
    co_await engine::wait(BEEPER_STEP);
  }
  show(beeper, false);
}

void HUD::HideBeeper() {
  stopRoutine("BeeperBlink");
  show(beeper, false);
}

// ---------------------------------------------------------------------------------------------
// The rewarded offer: a power-up pressed with no charge left offers one for a video.

void HUD::InvisibleRewardedVideo() { rewardedKey = 1; }
void HUD::StunRewardedVideo() { rewardedKey = 2; }

void HUD::ShowRewardedPanel() {
  if (!rewardedPanel) return;
  show(rewardedPanel, true);
  engine().time().timeScale = 0;
}

void HUD::HideRewardedPanel() {
  engine().time().timeScale = 1;
  show(rewardedPanel, false);
}

void HUD::ShowRewardedVideoEvent() {
  show(rewardedPanel, false);
  // Game time stays stopped while the video plays: the house does not go on behind the ad.
  if (!Adds::instance) return rewardVideoDone(static_cast<int>(Adds::RewardResult::Unavailable));
  Adds::instance->ShowRewardBasedVideo([self = engine::Ref<HUD>(this)](Adds::RewardResult result) {
    if (self) self->rewardVideoDone(static_cast<int>(result));
  });
}

void HUD::rewardVideoDone(int result) {
  engine().time().timeScale = 1;
  const int key = rewardedKey;
  rewardedKey = 0;
  if (result == static_cast<int>(Adds::RewardResult::Unavailable)) {
    note("No video right now: no reward. Try again later.");
    return;
  }
  if (result != static_cast<int>(Adds::RewardResult::Watched)) {
    note("Video closed early: no reward.");
    return;
  }
  if (key == 2) {
    PreferenceManager::stunCounter = PreferenceManager::GetStunCounter() + 1;
    PreferenceManager::SetStunCounter(PreferenceManager::stunCounter);
    note("+1 stun gun charge");
  } else if (key == 1) {
    PreferenceManager::invisibleCounter = PreferenceManager::GetInvisibleCounter() + 1;
    PreferenceManager::SetInvisibleCounter(PreferenceManager::invisibleCounter);
    note("+1 invisibility charge");
  }
  showCharges();
}

void HUD::GameOverReward() {}

// ---------------------------------------------------------------------------------------------
// The radar and map lessons: cards beside play, closed by their button or by themselves.

void HUD::showRadarTutorial() {
  show(RadarTutorial, true);
  invokeUnscaled("HideRadarTutorial", LESSON_SECONDS);
}

void HUD::HideRadarTutorial() {
  if (!RadarTutorial || !RadarTutorial->activeSelf()) return;
  cancelInvoke("HideRadarTutorial");
  show(RadarTutorial, false);
  if (!PreferenceManager::getStunGunTutorial() && PreferenceManager::GetStunCounter() > 0) showStunGunTutorial();
}

void HUD::EnableMapTutorial() {
  show(mapTutorial, true);
  invokeUnscaled("DisableMapTutorial", LESSON_SECONDS);
}

void HUD::DisableMapTutorial() {
  if (!mapTutorial || !mapTutorial->activeSelf()) return;
  cancelInvoke("DisableMapTutorial");
  show(mapTutorial, false);
}
