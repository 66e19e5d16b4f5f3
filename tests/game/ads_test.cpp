// The advertising component on the simulated provider: identifiers from the settings file, the
// banner, interstitials at the breaks of play (at most one per load), a failing provider, the
// rewarded video, and one Adds across scenes.
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/scene/SceneLoader.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/core/PreferenceManager.h"
#include "game_test_support.h"

namespace {

using Overlay = engine::SimulatedAds::Overlay;

struct AdsTest : ::testing::Test {
  gametest::GameFixture f{"ads", PRANKHOUSE_TEST_FIXTURES "/game/ads"};
  engine::SimulatedAds* provider = nullptr;

  void SetUp() override {
    engine::installPlatform(f.e);
    provider = f.e.system<engine::SimulatedAds>();
    ASSERT_NE(provider, nullptr);
  }
  Adds* loadScene() {
    engine::SceneReport report;
    EXPECT_TRUE(f.e.loadSceneNow("Ads", report)) << report.text();
    step(1);  // start
    return Adds::instance.get();
  }
  void setFailing(bool fails) {
    engine::AdSettings s = provider->settings();
    s.interstitialFails = fails;
    provider->setSettings(s);
  }
  void wait(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) step(1);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) f.e.frame(1.0f / 60.0f);
  }
};

TEST_F(AdsTest, IdentifiersComeFromTheSettingsFile) {
  Adds* ads = loadScene();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->bannerId, "test-banner");
  EXPECT_EQ(ads->interstitialId, "test-interstitial");
  EXPECT_EQ(ads->rewardedId, "test-rewarded");
  EXPECT_EQ(AddIds::videoGameIdAndroid, "test-video-game");
  EXPECT_EQ(AddIds::bannerIdIOS, "") << "the iOS identifiers stay empty";
}

TEST_F(AdsTest, BannerShowsOnRequest) {
  Adds* ads = loadScene();
  engine::Rect where;
  EXPECT_FALSE(provider->bannerVisible({1280, 720}, where));
  ads->ShowBannerAd();
  ASSERT_TRUE(provider->bannerVisible({1280, 720}, where));
  EXPECT_EQ(where.y, 0) << "the banner sits at the top";
  ads->HideBannerAd();
  EXPECT_FALSE(provider->bannerVisible({1280, 720}, where));
}

// The menu starts before Adds on the first visit: a banner asked for before it exists shows as
// soon as it is made.
TEST_F(AdsTest, ABannerAskedForBeforeItExistsShowsOnceMade) {
  engine::SceneReport report;
  ASSERT_TRUE(f.e.loadSceneNow("Ads", report)) << report.text();
  ASSERT_TRUE(Adds::instance);
  Adds::instance->ShowBannerAd();  // before Adds has started
  step(1);
  engine::Rect where;
  EXPECT_TRUE(provider->bannerVisible({1280, 720}, where));
}

TEST_F(AdsTest, TwoInterstitialsInARowShowAtMostOne) {
  struct Case {
    const char* what;
    float waitBefore;
    Overlay afterFirst;
  };
  for (Case c : {Case{"before the first has loaded", 0.5f, Overlay::None},
                 Case{"once it has loaded", 1.1f, Overlay::Interstitial}}) {
    Adds::resetStatics();
    Adds* ads = loadScene();
    wait(c.waitBefore);
    auto loading = ads->interstitial;
    ads->ShowInterstitialAd();
    EXPECT_EQ(provider->overlay(), c.afterFirst) << c.what;
    if (c.afterFirst == Overlay::None) {
      EXPECT_EQ(ads->interstitial, loading) << c.what << ": no new load starts";
    }
    provider->close();
    ads->ShowInterstitialAd();
    EXPECT_EQ(provider->overlay(), Overlay::None) << c.what << ": the second finds nothing loaded";
  }
}

// Real ad services cap interstitials; the game asks at every break, so the cap keeps them in their
// place: one per level played (never two between two levels) and none within 60 s of the last.
TEST_F(AdsTest, InterstitialsKeepToOnePerLevelAndSixtySecondsApart) {
  struct Case {
    const char* what;
    float waitAfterFirst;  // real seconds after the first was shown
    bool newLevel;         // a level started in between
    Overlay second;
  };
  for (Case c : {Case{"the win card's Next right after the win's ad", 2, false, Overlay::None},
                 Case{"a win card left open for minutes, then Next", 70, false, Overlay::None},
                 Case{"a short level after the last ad", 30, true, Overlay::None},
                 Case{"a level of a minute or more", 61, true, Overlay::Interstitial}}) {
    Adds::resetStatics();
    Adds* ads = loadScene();
    wait(1.1f);
    ads->ShowInterstitialAd();
    ASSERT_EQ(provider->overlay(), Overlay::Interstitial) << c.what;
    provider->close();
    wait(c.waitAfterFirst);
    if (c.newLevel) ads->LevelStarted();
    ads->ShowInterstitialAd();
    EXPECT_EQ(provider->overlay(), c.second) << c.what;
    provider->close();
  }
}

TEST_F(AdsTest, AFailedInterstitialShowsNothingAndIsRequestedAgainAtTheNextBreak) {
  setFailing(true);
  Adds* ads = loadScene();
  for (int tries = 0; tries < 2; ++tries) {
    wait(1.1f);
    ads->ShowInterstitialAd();
    EXPECT_EQ(provider->overlay(), Overlay::None) << "try " << tries;
  }
  // The provider has fill again: the request made at the last failed break loads.
  setFailing(false);
  wait(1.1f);
  ads->ShowInterstitialAd();
  EXPECT_EQ(provider->overlay(), Overlay::Interstitial);
}

TEST_F(AdsTest, AWatchedRewardedVideoGrantsNothing) {
  Adds* ads = loadScene();
  const int coins = PreferenceManager::getCoins(), balance = PreferenceManager::GetCurrentBalance();
  wait(1.1f);
  ads->ShowRewardBasedVideo();
  EXPECT_EQ(provider->overlay(), Overlay::RewardedVideo);
  wait(2.1f);
  EXPECT_EQ(provider->overlay(), Overlay::None) << "played to its end";
  EXPECT_EQ(PreferenceManager::getCoins(), coins);
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), balance);

  ads->ShowRewardBasedVideo();  // none loaded: this asks for one
  EXPECT_EQ(provider->overlay(), Overlay::None);
  wait(1.1f);
  ads->ShowRewardBasedVideo();
  EXPECT_EQ(provider->overlay(), Overlay::RewardedVideo);
}

TEST_F(AdsTest, ALaterSceneWithItsOwnAddsKeepsTheFirst) {
  Adds* first = loadScene();
  loadScene();
  step(1);
  const auto all = f.e.findObjectsOfType<Adds>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], first);
  EXPECT_EQ(Adds::instance.get(), first);
  wait(1.1f);
  first->ShowInterstitialAd();
  EXPECT_EQ(provider->overlay(), Overlay::Interstitial) << "the first keeps serving";
}

}  // namespace
