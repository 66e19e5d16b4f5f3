// The simulated ad provider and the ad settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"

namespace {

using engine::SimulatedAds;

engine::EngineOptions fixtures(const std::string& sub) {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/" + sub;
  return o;
}

struct AdsTest : ::testing::Test {
  engine::Engine e{fixtures("platform")};
  SimulatedAds* ads = nullptr;
  void SetUp() override {
    engine::installPlatform(e);
    ads = dynamic_cast<SimulatedAds*>(e.service<engine::AdService>());
    ASSERT_NE(ads, nullptr);
  }
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) e.frame(1.0f / 60.0f);
  }
};

TEST_F(AdsTest, IdentifiersComeFromTheSettingsFile) {
  EXPECT_EQ(ads->settings().appId, "test-app");
  EXPECT_EQ(ads->settings().interstitialId, "test-interstitial");
  EXPECT_EQ(ads->settings().videoGameId, "test-game");
  EXPECT_FLOAT_EQ(ads->settings().rewardedPlaySeconds, 3);
  EXPECT_EQ(e.service<engine::Platform>()->adSettingsError(), "");
}

TEST_F(AdsTest, AnInterstitialLoadsAfterItsTimeShowsOnceAndClosesByItsButton) {
  e.time().timeScale = 0;  // loading goes on while the game is paused
  auto ad = ads->createInterstitial(ads->settings().interstitialId);
  int loaded = 0, closed = 0;
  ad->onLoaded = [&] { ++loaded; };
  ad->onClosed = [&] { ++closed; };
  ad->show();  // not loaded yet: nothing
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::None);
  ad->load({});
  seconds(0.9f);
  EXPECT_FALSE(ad->isLoaded());
  ad->load({});  // already loading: the timer does not restart
  seconds(0.2f);
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_EQ(loaded, 1);

  ad->show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::Interstitial);
  EXPECT_FALSE(ad->isLoaded());  // shown once
  EXPECT_TRUE(ads->pointerPressed({10, 700}));  // the overlay takes presses elsewhere...
  EXPECT_EQ(closed, 0);
  engine::Rect b = SimulatedAds::closeButton({1280, 720});
  EXPECT_TRUE(ads->pointerPressed({b.x + b.width / 2, b.y + b.height / 2}));  // ...and closes on its button
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::None);
  ad->show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::None);
}

TEST(AdsInput, APressOnTheCloseButtonThroughInputClosesTheOverlay) {
  engine::Engine e(fixtures("platform"));
  engine::installInput(e);
  engine::installPlatform(e);
  auto& ads = dynamic_cast<SimulatedAds&>(*e.service<engine::AdService>());
  auto ad = ads.createInterstitial("unit");
  bool closed = false;
  ad->onClosed = [&] { closed = true; };
  ad->load({});
  for (int i = 0; i < 70; ++i) e.frame(1.0f / 60.0f);
  ad->show();
  ASSERT_EQ(ads.overlay(), SimulatedAds::Overlay::Interstitial);
  engine::Input& input = *e.service<engine::Input>();
  engine::Rect b = SimulatedAds::closeButton({1280, 720});  // no renderer: the headless screen
  input.mouseMove({b.x + 4, b.y + 4});
  input.mouseButton(engine::MouseButton::Left, true);
  e.frame(1.0f / 60.0f);
  EXPECT_TRUE(closed);
  EXPECT_EQ(ads.overlay(), SimulatedAds::Overlay::None);
}

TEST_F(AdsTest, AnInterstitialFailsByTheSetting) {
  engine::AdSettings s = ads->settings();
  s.interstitialFails = true;
  ads->setSettings(s);
  auto ad = ads->createInterstitial("unit");
  std::string reason;
  bool loaded = false;
  ad->onFailedToLoad = [&](const std::string& r) { reason = r; };
  ad->onLoaded = [&] { loaded = true; };
  ad->load({});
  seconds(1.1f);
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_FALSE(loaded);
  EXPECT_NE(reason.find("simulated failure"), std::string::npos);
  ad->show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::None);
}

TEST_F(AdsTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
  engine::RewardedVideoAd& video = ads->rewardedVideo();
  std::vector<std::string> events;
  video.onRewarded = [&](const std::string&, double) { events.push_back("rewarded"); };
  video.onClosed = [&] { events.push_back("closed"); };
  video.load({}, ads->settings().rewardedId);
  seconds(1.1f);
  ASSERT_TRUE(video.isLoaded());
  video.show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::RewardedVideo);
  seconds(2.9f);
  EXPECT_TRUE(events.empty());
  seconds(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_FALSE(video.isLoaded());

  events.clear();
  video.load({}, ads->settings().rewardedId);
  seconds(1.1f);
  video.show();
  ads->close();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST(AdSettings, ABrokenSettingsFileNamesFileAndPlaceAndKeepsTheDefaults) {
  engine::Engine e(fixtures("platform/broken"));
  engine::Platform& p = engine::installPlatform(e);
  const std::string& error = p.adSettingsError();
  for (const char* part : {"settings/ads.json: /bannerID: unknown setting (did you mean \"bannerId\"?)",
                           "settings/ads.json: /rewardedId: expected a string, found 42",
                           "settings/ads.json: /simulated/loadSeconds: expected seconds"})
    EXPECT_NE(error.find(part), std::string::npos) << error;
  EXPECT_TRUE(e.log().contains("unknown setting"));
  EXPECT_FALSE(e.service<engine::AdService>()->settings().interstitialFails);  // nothing half-applied

  engine::AdSettings s;
  std::string parseError;
  EXPECT_TRUE(engine::loadAdSettings("/nonexistent/ads.json", s, parseError));  // absent: defaults
  EXPECT_EQ(s.bannerId, "");
}

TEST(AdSettings, NumbersOutOfRangeAndDeepNestingAreReportedNotFatal) {
  const std::string path = ::testing::TempDir() + "/ads_out_of_range.json";
  const std::pair<std::string, const char*> cases[] = {
      {R"({"simulated": {"loadSeconds": 1e400}})", "line 1, column 31: a number out of range"},
      {R"({"simulated": {"loadSeconds": 1e300}})", "/simulated/loadSeconds: expected seconds (a number from 0 to 3600)"},
      {R"({"bannerId": )" + std::string(50000, '[') + "}", "nested deeper than 256 levels"},
  };
  for (const auto& [text, says] : cases) {
    std::ofstream(path) << text;
    engine::AdSettings s;
    std::string error;
    EXPECT_FALSE(engine::loadAdSettings(path, s, error));
    EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
  std::remove(path.c_str());
}

}  // namespace
