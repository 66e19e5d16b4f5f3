// The ad service the game's advertising component sits on: a banner, interstitials and the one
// shared rewarded-video object of an ad provider, plus a second provider's video ads. Providers
// call the callbacks on the main thread, during a frame. The identifiers (app id, ad units) are
// build settings, read from <assetDir>/settings/ads.json, never written into code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdSettings {
  std::string appId;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedId;
  std::string videoGameId;  // the second provider's game id
  // "simulated" (the desktop's stand-in provider) or "none" (no ads at all).
  std::string provider = "simulated";
  // The frequency cap ad services apply: no interstitial sooner than this many real seconds
  // after the last one.
  float interstitialMinSeconds = 60;
  // The simulated provider: how long loads take (real seconds) and whether they fail.
  float loadSeconds = 1;
  bool interstitialFails = false;
  bool rewardedFails = false;
  float rewardedPlaySeconds = 5;
};
// Reads the settings file. A missing file leaves the defaults (all identifiers empty); a broken
// one returns false with a message naming the file and the place.
bool loadAdSettings(const std::string& path, AdSettings& out, std::string& error);

enum class BannerPosition { Top, Bottom };

// Targeting values sent with a request.
struct AdRequest {
  std::vector<std::string> keywords;
  std::string gender;          // "male", "female" or ""
  int birthYear = 0, birthMonth = 0, birthDay = 0;
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isShowing() const = 0;
  virtual BannerPosition position() const = 0;
};

// Created for an ad unit, loaded once, shown once.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void load(const AdRequest& request) = 0;  // ignored while loading or once loaded
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;                          // nothing unless loaded
  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void()> onClosed;
};

class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  virtual void load(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  std::function<void()> onLoaded;
  std::function<void(const std::string& reason)> onFailedToLoad;
  std::function<void(const std::string& rewardType, double amount)> onRewarded;  // watched to the end
  std::function<void()> onClosed;
};

// The second provider: one kind of video ad, ready some time after initialising.
class VideoAds {
 public:
  virtual ~VideoAds() = default;
  virtual void initialize(const std::string& gameId) = 0;
  virtual bool isReady() const = 0;
  virtual void show() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual const AdSettings& settings() const = 0;
  virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual RewardedVideoAd& rewardedVideo() = 0;
  virtual VideoAds& videoAds() = 0;
  // An interstitial or video covers the screen (and takes every tap) right now.
  virtual bool coversScreen() const = 0;
};

}  // namespace engine
