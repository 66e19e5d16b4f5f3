/*
 * Copies the build's Android ad identifiers into process-wide strings and empties them again on a
 * reset.
 */
#include "game/ads/AddIds.h"

#include "engine/platform/AdService.h"

void AddIds::load(const engine::AdSettings& settings) {
  bannerIdAndroid = settings.bannerId;
  interstitialIdAndroid = settings.interstitialId;
  rewardedIdAndroid = settings.rewardedId;
  videoGameIdAndroid = settings.videoGameId;
}

void AddIds::resetStatics() {
  // The list is written out by hand, so an identifier added to the struct must be added here too.
  for (std::string* id : {&analyticsId, &appName, &packageName, &versionCode, &bannerIdAndroid, &interstitialIdAndroid,
                          &rewardedIdAndroid, &bannerIdIOS, &interstitialIdIOS, &videoGameIdAndroid, &videoGameIdIOS})
    id->clear();
}
