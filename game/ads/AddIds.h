// The advertising identifiers. They are build settings, read from the ad settings file when the
// ad service starts (empty unless the build fills them in), never written into the code.
#pragma once

#include <string>

namespace engine {
struct AdSettings;
}

struct AddIds {
  static inline std::string analyticsId;
  static inline std::string appName;
  static inline std::string packageName;
  static inline std::string versionCode;

  static inline std::string bannerIdAndroid;
  static inline std::string interstitialIdAndroid;
  static inline std::string rewardedIdAndroid;
  static inline std::string bannerIdIOS;
  static inline std::string interstitialIdIOS;

  // The video-ad provider's game identifiers.
  static inline std::string videoGameIdAndroid;
  static inline std::string videoGameIdIOS;

  // Takes the Android identifiers from the build's ad settings.
  static void load(const engine::AdSettings& settings);
  static void resetStatics();
};
