// The game's one advertising component: the banner, the interstitial shown at the breaks of
// play and the rewarded video, over the platform's ad service. The first Adds created survives
// every scene change and is reached through `instance`; a later one removes itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AdService;
class BannerAd;
class InterstitialAd;
class RewardedVideoAd;
enum class BannerPosition;
struct AdRequest;
}  // namespace engine

class Adds : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Adds>& t);
  static inline engine::Ref<Adds> instance;

  std::shared_ptr<engine::BannerAd> bannerView;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  engine::RewardedVideoAd* rewardBasedVideo = nullptr;  // the provider's shared object
  std::string bannerId, interstitialId, rewardedId;

  // Shows the banner; asked before the banner exists (the menu starts before this component on
  // the first visit), it shows as soon as it is created.
  void ShowBannerAd();
  void HideBannerAd();
  // Shows the interstitial if it has loaded and at once starts loading the next one. One that
  // failed to load is replaced by a fresh request instead, so a single failure does not end
  // interstitials for the rest of the run. Kept in its place, as ad services cap it: at most one
  // per level played (from one level's start to the next, so never two between two levels) and
  // none sooner than the settings' interstitialMinSeconds (60) of real time after the last.
  void ShowInterstitialAd();
  // A level of the game-play scene has started: the next break may show an interstitial again.
  void LevelStarted() { shownSinceLevelStart_ = false; }
  // Whether an interstitial would show now, if one has loaded.
  bool interstitialAllowed() const;
  // A full-screen ad is on screen (it takes every tap and the back key).
  bool coversScreen() const;
  void RequestBanner(engine::BannerPosition position);
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  // How a rewarded video for a gift ended: only Watched earns the gift.
  enum class RewardResult { Watched, Closed, Unavailable };
  // Shows the rewarded video for a gift and tells `done` once how it ended (Unavailable when none
  // had loaded or another ad held the screen; the next one is requested then). The caller grants
  // the gift; a video shown without one grants nothing.
  void ShowRewardBasedVideo(std::function<void(RewardResult)> done);
  void HandleRewardBasedVideoRewarded(const std::string& rewardType, double amount);
  void ShowVideoAd();
  void initAds();

  // The targeting values every request carries.
  static engine::AdRequest adRequest();
  static void resetStatics() { instance.reset(); }

  void awake() override;
  void onEnable() override;
  void start() override;

 private:
  engine::AdService* service() const;
  void finishReward(RewardResult result);
  bool interstitialFailed_ = false;
  bool rewardEarned_ = false;
  std::function<void(RewardResult)> rewardDone_;
  bool bannerWanted_ = false;
  bool shownSinceLevelStart_ = false;
  double lastInterstitialAt_ = -1;  // real seconds of the last shown one; -1 none yet
};
