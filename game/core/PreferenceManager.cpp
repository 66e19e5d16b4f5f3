/*
 * Stores progress, counters, tutorial flags and settings as integers in the current engine's
 * key-value store, through read and write. Level and lock keys are built from Constant::CurrEP, so
 * the episode must be set before those calls. Percent settings are clamped when written and
 * checked again when read. The balance has an extra copy in memory, and the lab-collider flag is
 * kept in memory alone.
 */
#include "game/core/PreferenceManager.h"

#include <algorithm>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "game/core/Constant.h"

namespace {
// False until the balance has been read or set; it tells currentBalance whether the copy below can
// be used.
bool balanceLoaded = false;
int balance = 100;
// Never written to the store, so it does not survive a restart.
bool labCollider = false;
// True from the first failed save until one succeeds, which limits the message to one per run of
// failures.
bool saveFailing = false;
}  // namespace

// Without a running engine the caller gets the default, the same answer as for a key that has no
// value.
int PreferenceManager::read(const char* key, int defaultValue) {
  engine::Engine* e = engine::Engine::current();
  return e ? e->prefs().getInt(key, defaultValue) : defaultValue;
}

// Without a running engine the value is dropped silently.
void PreferenceManager::write(const char* key, int value) {
  engine::Engine* e = engine::Engine::current();
  if (!e) return;
  engine::KeyValueStore& store = e->prefs();
  store.setInt(key, value);
  // A failed save keeps the value for this run and the next save tries again. Say so once when
  // saving starts to fail, not at every write, and where a player starting from a terminal sees it.
  if (store.lastError().empty()) {
    // Clearing the flag lets a later failure be reported again.
    saveFailing = false;
  } else if (!saveFailing) {
    saveFailing = true;
    std::string message = "Saving progress failed: " + store.lastError() + "; the game goes on and tries again";
    e->log().write(message);
    std::cerr << "prankhouse: " << message << '\n';
  }
}

// Episodes 0 and 1 share one key ending in 0, while episode 2 has a key ending in 2. Treating 0
// and 1 alike keeps the first episode's progress together whichever number is set.
std::string PreferenceManager::levelKey() {
  int episode = (Constant::CurrEP == 0 || Constant::CurrEP == 1) ? 0 : Constant::CurrEP;
  return std::string(LEVEL_KEY) + std::to_string(episode);
}

// Reads the store on the first call and answers from memory afterwards; SetCurrentBalance keeps
// the copy up to date.
int PreferenceManager::currentBalance() {
  if (!balanceLoaded) {
    balance = read(CURRENT_BALANCE, 100);
    balanceLoaded = true;
  }
  return balance;
}

// A new player starts at level 1. The temporary key string lives until the end of the full
// expression, so its c_str() stays valid during the call.
int PreferenceManager::getCurrentLevel() { return read(levelKey().c_str(), 1); }
void PreferenceManager::setCurrentLevel(int currLevel) {
  // Numbers above 14 are ignored, not clamped: saving 15 after level 14 leaves the stored 14 in
  // place.
  if (currLevel <= 14) write(levelKey().c_str(), currLevel);
}
// Unlike levelKey, the first episode's key has no number at the end; episode 2 adds 2. Changing
// either scheme would lose touch with progress already saved.
std::string PreferenceManager::lockKey() {
  bool first = Constant::CurrEP == 0 || Constant::CurrEP == 1;
  return first ? std::string(LOCK_LEVEL) : std::string(LOCK_LEVEL) + std::to_string(Constant::CurrEP);
}

int PreferenceManager::getLevelLockingIndex() { return read(lockKey().c_str(), 1); }
void PreferenceManager::setLevelLockingIndex(int value) { write(lockKey().c_str(), value); }

int PreferenceManager::getHideTutorialPlayed() { return read(HIDE_TUTORIAL_PLAYED, 0); }
void PreferenceManager::setHideTutorialPlayed() { write(HIDE_TUTORIAL_PLAYED, 1); }
int PreferenceManager::getRotateTutorialValue() { return read(ROTATE_TUTORIAL, 0); }
void PreferenceManager::setRotateTutorialValue(int value) { write(ROTATE_TUTORIAL, value); }
int PreferenceManager::getForwardTutorialValue() { return read(FORWARD_TUTORIAL, 0); }
void PreferenceManager::setForwardTutorialValue(int value) { write(FORWARD_TUTORIAL, value); }
// Starts at 1 where the rotate and forward values start at 0; getDoorUnlockTutorial does the same.
int PreferenceManager::getBackwardTutorialValue() { return read(BACKWARD_TUTORIAL, 1); }
void PreferenceManager::setBackwardTutorialValue(int value) { write(BACKWARD_TUTORIAL, value); }
int PreferenceManager::GetRadarValue() { return read(RADAR_TUTORIAL, 0); }
void PreferenceManager::SetRadarValue(int value) { write(RADAR_TUTORIAL, value); }
int PreferenceManager::getKeyTutorialValue() { return read(KEYCOLLECTION_TUTORIAL, 0); }
void PreferenceManager::setKeyTutorialValue(int value) { write(KEYCOLLECTION_TUTORIAL, value); }
int PreferenceManager::getDoorUnlockTutorial() { return read(DOORUNLOCK_TUTORIAL, 1); }
void PreferenceManager::setDoorUnlockTutorial(int value) { write(DOORUNLOCK_TUTORIAL, value); }
bool PreferenceManager::getStunGunTutorial() { return read(StunGun_TUTORIAL, 0) == 1; }
void PreferenceManager::setStunGunTutorial() { write(StunGun_TUTORIAL, 1); }
int PreferenceManager::GetStunCounter() { return read(STUN_COUNTER, 2); }
// Setting the counter also marks the stun-gun tutorial as played, so getStunGunTutorial is true
// from then on.
void PreferenceManager::SetStunCounter(int val) {
  write(StunGun_TUTORIAL, 1);
  write(STUN_COUNTER, val);
}
int PreferenceManager::GetInvisibleCounter() { return read(INVISIBLE_COUNTER, 100); }
void PreferenceManager::SetInvisibleCounter(int val) { write(INVISIBLE_COUNTER, val); }
bool PreferenceManager::getHasRated() { return read(HAS_RATED, 0) == 1; }
void PreferenceManager::setHasRated() { write(HAS_RATED, 1); }
bool PreferenceManager::getStoryBoardShown() { return read(STORYBOARD_SHOWN, 0) == 1; }
void PreferenceManager::setStoryBoardShown() { write(STORYBOARD_SHOWN, 1); }
int PreferenceManager::getRewardedVideoPlayed() { return read(REWARDED_VIDEO_PLAYED, 0); }
void PreferenceManager::setRewardedVideoPlayed(int value) { write(REWARDED_VIDEO_PLAYED, value); }
// Goes to the store each time, unlike currentBalance, which uses the copy in memory.
int PreferenceManager::GetCurrentBalance() { return read(CURRENT_BALANCE, 100); }
void PreferenceManager::SetCurrentBalance(int value) {
  // The copy changes together with the store, so currentBalance returns the new value without
  // another read.
  balance = value;
  balanceLoaded = true;
  write(CURRENT_BALANCE, value);
}
int PreferenceManager::getCoins() { return read(Constant::Currency, 50); }
// Reads the stored amount and writes back the sum: with nothing saved, adding 20 to the default 50
// stores 70.
void PreferenceManager::AddCoins(int coinsToAdd) { write(Constant::Currency, getCoins() + coinsToAdd); }
void PreferenceManager::subCoins(int coinsToSubtract) { write(Constant::Currency, getCoins() + coinsToSubtract); }
bool PreferenceManager::getLabColliderChecked() { return labCollider; }
void PreferenceManager::setLabColliderChecked(bool value) { labCollider = value; }

// Returns the in-memory values to their starting state and leaves the store untouched. With
// balanceLoaded false, the next currentBalance call reads the saved amount again.
void PreferenceManager::resetStatics() {
  stunCounter = 2;
  invisibleCounter = 2;
  paintSpray = false;
  balanceLoaded = false;
  balance = 100;
  labCollider = false;
  saveFailing = false;
}

// A player setting as stored, or its default when the file holds a value outside its range (an
// edited or damaged save): a volume of 5000 or a look sensitivity of 0 must not reach the game.
int PreferenceManager::readSetting(const char* key, int defaultValue, int low, int high) {
  int value = read(key, defaultValue);
  // An out-of-range value becomes the default, not the nearest limit: a music volume stored as
  // 5000 reads as 80.
  return value >= low && value <= high ? value : defaultValue;
}

int PreferenceManager::getMusicVolume() { return readSetting(MUSIC_VOLUME, 80, 0, kMaxVolume); }
// Setters clamp instead: a request of -5 is stored as 0.
void PreferenceManager::setMusicVolume(int percent) { write(MUSIC_VOLUME, std::clamp(percent, 0, kMaxVolume)); }
int PreferenceManager::getEffectsVolume() { return readSetting(EFFECTS_VOLUME, kMaxVolume, 0, kMaxVolume); }
void PreferenceManager::setEffectsVolume(int percent) { write(EFFECTS_VOLUME, std::clamp(percent, 0, kMaxVolume)); }
int PreferenceManager::getVoiceVolume() { return readSetting(VOICE_VOLUME, kMaxVolume, 0, kMaxVolume); }
void PreferenceManager::setVoiceVolume(int percent) { write(VOICE_VOLUME, std::clamp(percent, 0, kMaxVolume)); }
int PreferenceManager::getLookSensitivity() {
  return readSetting(LOOK_SENSITIVITY, 100, kMinSensitivity, kMaxSensitivity);
}
void PreferenceManager::setLookSensitivity(int percent) {
  write(LOOK_SENSITIVITY, std::clamp(percent, kMinSensitivity, kMaxSensitivity));
  // Raised on each call, even when the value is unchanged. Sensitivity and invert-Y raise it; the
  // volume setters do not.
  ++settingsRevision;
}
// A stored value other than 0 or 1 falls back to 0, so the axis is not inverted.
bool PreferenceManager::getInvertY() { return readSetting(INVERT_Y, 0, 0, 1) == 1; }
void PreferenceManager::setInvertY(bool invert) {
  write(INVERT_Y, invert ? 1 : 0);
  ++settingsRevision;
}
bool PreferenceManager::getFullScreen() { return read(FULL_SCREEN, 0) == 1; }
void PreferenceManager::setFullScreen(bool on) { write(FULL_SCREEN, on ? 1 : 0); }
int PreferenceManager::getWindowSize() { return read(WINDOW_SIZE, 0); }
// Negative indices become 0, but there is no upper limit here, so a reader must check the index
// against its own list of sizes.
void PreferenceManager::setWindowSize(int index) { write(WINDOW_SIZE, std::max(index, 0)); }
namespace {
// Episodes 0 and 1 both give EpisodeComplete1, and episode 3 gives EpisodeComplete3. The number
// comes from the argument, not from Constant::CurrEP, so any episode can be asked about.
std::string episodeCompleteKey(int episode) { return "EpisodeComplete" + std::to_string(episode <= 1 ? 1 : episode); }
}  // namespace
bool PreferenceManager::getEpisodeComplete(int episode) { return read(episodeCompleteKey(episode).c_str(), 0) == 1; }
void PreferenceManager::setEpisodeComplete(int episode) { write(episodeCompleteKey(episode).c_str(), 1); }
bool PreferenceManager::getRateUsAsked() { return read(RATE_US_ASKED, 0) == 1; }
void PreferenceManager::setRateUsAsked() { write(RATE_US_ASKED, 1); }
