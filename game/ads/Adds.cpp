/*
 * Connects the game's requests for banners, interstitials and rewarded videos to the platform's ad
 * service. The surviving instance hooks the rewarded-video callbacks in onEnable, then start loads
 * the identifiers and makes the first requests. Each interstitial shown is followed by a request
 * for the next, while a rewarded video for a gift ends in finishReward, which answers the caller
 * and loads another. With no ad service nothing is shown, and a gift request is answered
 * Unavailable.
 */
#include "game/ads/Adds.h"

#include "engine/core/Engine.h"
#include "engine/platform/AdService.h"
#include "game/ads/AddIds.h"

void Adds::describe(engine::TypeBuilder<Adds>& t) {
  t.op("ShowBannerAd", &Adds::ShowBannerAd)
      .op("HideBannerAd", &Adds::HideBannerAd)
      .op("ShowInterstitialAd", &Adds::ShowInterstitialAd)
      .op("RequestInterstitial", &Adds::RequestInterstitial)
      .op("RequestRewardBasedVideo", &Adds::RequestRewardBasedVideo)
      .op("ShowRewardBasedVideo", &Adds::ShowRewardBasedVideo)
      .op("ShowVideoAd", &Adds::ShowVideoAd)
      .op("initAds", &Adds::initAds);
}

engine::AdRequest Adds::adRequest() {
  engine::AdRequest r;
  r.keywords = {"game"};
  r.gender = "male";
  r.birthYear = 1985;
  r.birthMonth = 1;
  r.birthDay = 1;
  r.childDirected = false;
  r.extras = {{"color_bg", "9B30FF"}};
  return r;
}

engine::AdService* Adds::service() const { return engine().service<engine::AdService>(); }

// A duplicate takes its whole object with it and returns before touching instance, so the first
// one stays reachable.
void Adds::awake() {
  if (instance && instance.get() != this) {
    engine().destroy(&gameObject());
    return;
  }
  engine().dontDestroyOnLoad(&gameObject());
  instance = this;
}

void Adds::onEnable() {
  engine::AdService* ads = service();
  if (!ads || instance.get() != this) return;  // a removed duplicate takes nothing over
  rewardBasedVideo = &ads->rewardedVideo();
  // The provider outlives scenes and may outlive this component: reach it only while it lives.
  rewardBasedVideo->onRewarded = [self = engine::Ref<Adds>(this)](const std::string& type, double amount) {
    if (self) self->HandleRewardBasedVideoRewarded(type, amount);
  };
  // rewardEarned_ is set by the reward callback, so the provider has to report the reward before
  // the close for the result to be Watched.
  rewardBasedVideo->onClosed = [self = engine::Ref<Adds>(this)] {
    if (self) self->finishReward(self->rewardEarned_ ? RewardResult::Watched : RewardResult::Closed);
  };
  rewardBasedVideo->onFailedToLoad = [self = engine::Ref<Adds>(this)](const std::string&) {
    if (self) self->finishReward(RewardResult::Unavailable);
  };
}

void Adds::start() {
  engine::AdService* ads = service();
  if (!ads) {
    engine().log().write("ads: no ad service, no ads are shown");
    return;
  }
  // The order matters: identifiers are loaded before the video provider starts, and copied into
  // the members before the requests below use them.
  AddIds::load(ads->settings());
  ads->videoAds().initialize(AddIds::videoGameIdAndroid);
  bannerId = AddIds::bannerIdAndroid;
  interstitialId = AddIds::interstitialIdAndroid;
  rewardedId = AddIds::rewardedIdAndroid;
  RequestBanner(engine::BannerPosition::Top);
  RequestInterstitial();
  rewardBasedVideo = &ads->rewardedVideo();
  RequestRewardBasedVideo();
}

void Adds::ShowBannerAd() {
  bannerWanted_ = true;
  if (bannerView) bannerView->show();
}

void Adds::HideBannerAd() {
  bannerWanted_ = false;
  if (bannerView) bannerView->hide();
}

bool Adds::interstitialAllowed() const {
  if (shownSinceLevelStart_) return false;
  if (lastInterstitialAt_ < 0) return true;
  engine::AdService* ads = service();
  float gap = ads ? ads->settings().interstitialMinSeconds : 60;
  // With a gap of 60 and the last one shown at 100 seconds, a call at 130 is refused and one at
  // 160 is allowed.
  return engine().time().unscaledTime - lastInterstitialAt_ >= gap;
}

bool Adds::coversScreen() const {
  engine::AdService* ads = service();
  return ads && ads->coversScreen();
}

void Adds::ShowInterstitialAd() {
  if (!interstitial) return;
  if (interstitial->isLoaded()) {
    if (!interstitialAllowed()) return;
    interstitial->show();
    // Returning here leaves the level's allowance and the time stamp untouched, so a later call
    // can try the same ad again.
    if (interstitial->isLoaded()) return;  // refused: another ad is on screen
    shownSinceLevelStart_ = true;
    lastInterstitialAt_ = engine().time().unscaledTime;
    RequestInterstitial();
  } else if (interstitialFailed_) {
    // Needs a reported failure; an ad still loading is left to finish.
    RequestInterstitial();
  }
}

void Adds::RequestBanner(engine::BannerPosition position) {
  engine::AdService* ads = service();
  if (!ads) return;
  bannerView = ads->createBanner(bannerId, position);
  bannerView->load(adRequest());
  if (bannerWanted_) bannerView->show();
}

void Adds::RequestInterstitial() {
  engine::AdService* ads = service();
  if (!ads) return;
  // Cleared before load, so a failure reported during that call is not wiped out.
  interstitialFailed_ = false;
  interstitial = ads->createInterstitial(interstitialId);
  interstitial->onFailedToLoad = [self = engine::Ref<Adds>(this)](const std::string&) {
    if (self) self->interstitialFailed_ = true;
  };
  interstitial->load(adRequest());
}

void Adds::RequestRewardBasedVideo() {
  if (rewardBasedVideo) rewardBasedVideo->load(adRequest(), rewardedId);
}

void Adds::ShowRewardBasedVideo() {
  if (!rewardBasedVideo) return;
  if (rewardBasedVideo->isLoaded()) rewardBasedVideo->show();
  else RequestRewardBasedVideo();
}

void Adds::ShowRewardBasedVideo(std::function<void(RewardResult)> done) {
  finishReward(RewardResult::Closed);  // a gift still waiting on an earlier video is not granted twice
  rewardDone_ = std::move(done);
  // A video shown without a callback can leave this flag set, because finishReward then returns
  // early.
  rewardEarned_ = false;
  bool playing = false;
  if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
    playing = !rewardBasedVideo->isLoaded();  // another ad on screen keeps it waiting
  }
  if (!playing) finishReward(RewardResult::Unavailable);
}

void Adds::HandleRewardBasedVideoRewarded(const std::string&, double) { rewardEarned_ = true; }

void Adds::finishReward(RewardResult result) {
  if (!rewardDone_) return;
  auto done = std::move(rewardDone_);
  // A moved-from function has an unspecified state, so it is emptied explicitly. Clearing both
  // members before the calls below lets done ask for another video without losing its new
  // callback.
  rewardDone_ = nullptr;
  rewardEarned_ = false;
  RequestRewardBasedVideo();
  done(result);
}

void Adds::ShowVideoAd() {
  engine::AdService* ads = service();
  if (ads && ads->videoAds().isReady()) ads->videoAds().show();
}

// Relies on start having filled in bannerId and interstitialId.
void Adds::initAds() {
  RequestBanner(engine::BannerPosition::Top);
  RequestInterstitial();
}
