#include "game/ui/menu/RateUsPrompt.h"

#include "game/core/PreferenceManager.h"

bool RateUsPrompt::askNow(bool episodeEnds) {
  if (episodeEnds || PreferenceManager::getHasRated() || PreferenceManager::getRateUsAsked()) return false;
  // The locking index is one past the levels won.
  if (PreferenceManager::getLevelLockingIndex() - 1 < kWinsBeforeAsking) return false;
  PreferenceManager::setRateUsAsked();
  return true;
}
