// The simulated ad provider and the ad settings file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/modules/Modules.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SimulatedAds;

// Checks the simulated ad provider and the ad settings loader against an engine whose asset folder
// is a test fixture. The tests install the platform first, because that registers the ad service
// they then look up, and step frames of 1/60 s by hand so that ad timers advance without real
// waiting. An ad goes through load, enough frames, show and close, and its callbacks record what
// happened. The input tests send presses through the engine to see who receives them, and the
// settings tests read files directly or through an installed platform.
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
    // The cast gives null when no ad service is registered or another provider is, and the
    // assertion then keeps the test body from running with a null pointer.
    ads = dynamic_cast<SimulatedAds*>(e.service<engine::AdService>());
    ASSERT_NE(ads, nullptr);
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number does
    // not lose one: 0.9 s is 54 frames and 1.1 s is 66.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) e.frame(1.0f / 60.0f);
  }
};

TEST_F(AdsTest, IdentifiersComeFromTheSettingsFile) {
  EXPECT_EQ(ads->settings().appId, "test-app");
  EXPECT_EQ(ads->settings().interstitialId, "test-interstitial");
  EXPECT_EQ(ads->settings().videoGameId, "test-game");
  // The rewarded video test depends on this value: it looks just before and just after 3 seconds
  // of play.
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
  // 54 + 12 = 66 frames have now passed since the first load. Had the second load restarted the
  // timer, only 12 would count and the ad would still be loading.
  seconds(0.2f);
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_EQ(loaded, 1);

  ad->show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::Interstitial);
  EXPECT_FALSE(ad->isLoaded());  // shown once
  EXPECT_TRUE(ads->pointerPressed({10, 700}));  // the overlay takes presses elsewhere...
  EXPECT_EQ(closed, 0);
  // The button's place is worked out from the screen size, so the test follows the layout instead
  // of fixing pixel numbers.
  engine::Rect b = SimulatedAds::closeButton({1280, 720});
  EXPECT_TRUE(ads->pointerPressed({b.x + b.width / 2, b.y + b.height / 2}));  // ...and closes on its button
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::None);
  // Showing used up the loaded ad, so without another load this call leaves the overlay closed.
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
  // 70 frames are about 1.17 s, a little over the 1.1 s that is enough for a load in the fixture
  // tests.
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

// The ad card lies over every canvas: a tap anywhere on it reaches no button under it, only its
// close control closes it, and then the buttons take taps again.
struct Clicks {
  int count = 0;
  void click() { ++count; }
};

TEST(AdsInput, TheAdCardSwallowsEveryTapAndShowsItsCloseControl) {
  engine::Engine e(fixtures("platform"));
  engine::registerEngineTypes(e.types());
  engine::UiSystem& ui = engine::installUi(e);
  engine::installPlatform(e);
  auto& ads = dynamic_cast<SimulatedAds&>(*e.service<engine::AdService>());
  engine::SceneObject* canvas = e.createObject("Canvas");
  canvas->addComponent<engine::Canvas>();
  engine::SceneObject* object = e.createObject("Button", canvas);
  object->addComponent<engine::RectTransform>()->stretch();  // the whole screen, under the close control too
  object->addComponent<engine::Image>();
  auto* button = object->addComponent<engine::Button>();
  button->action = "use";
  Clicks clicks;
  button->listeners().add(&clicks, &Clicks::click);
  engine::Input& input = *e.service<engine::Input>();
  // Press and release fall in separate frames with the same touch id, so the engine sees one
  // finger go down and later lift.
  auto tap = [&](engine::Vec2 at) {
    input.touchDown(3, at);
    e.frame(1 / 60.f);
    input.touchUp(3, at);
    e.frame(1 / 60.f);
  };
  auto ad = ads.createInterstitial("unit");
  ad->load({});
  for (int i = 0; i < 70; ++i) e.frame(1 / 60.f);
  ad->show();
  ASSERT_TRUE(ads.coversScreen());

  std::string why;
  engine::Vec2 at;
  // The UI itself must refuse to offer a point for the button and say why, besides ignoring the
  // taps sent below.
  EXPECT_FALSE(ui.buttonPoint(*button, at, why));
  EXPECT_NE(why.find("ad covers"), std::string::npos) << why;
  tap({640, 360});
  tap({20, 700});
  input.tapKey(engine::Key::E);  // the button's desktop key
  e.frame(1 / 60.f);
  e.frame(1 / 60.f);
  EXPECT_EQ(clicks.count, 0) << "nothing under the card was pressed";
  EXPECT_TRUE(ads.coversScreen());

  engine::Rect close = SimulatedAds::closeButton(ui.screenSize());
  // The stretched button lies under this point too. If the press already closes the card, the
  // finger lifts with nothing over the button, and that release must not count as a click.
  tap({close.x + close.width / 2, close.y + close.height / 2});
  EXPECT_FALSE(ads.coversScreen());
  EXPECT_EQ(clicks.count, 0) << "the tap that closed the card is the card's";
  // This is the same point as the first swallowed tap, so the card alone made the difference. It
  // also proves the listener was connected, without which the zero counts above would mean
  // nothing.
  tap({640, 360});
  EXPECT_EQ(clicks.count, 1) << "with the card gone, the button works again";
}

// Every letter of the card's caption is a whole 5 x 7 pattern (a short one drew a broken "N").
TEST(AdsCaption, EveryLetterIsAFullDotPattern) {
  for (char c : std::string("ADVERTISEMENT")) {
    const char* g = SimulatedAds::captionGlyph(c);
    // This has to stop the test on null, since building a std::string from a null pointer is
    // undefined.
    ASSERT_NE(g, nullptr) << c;
    EXPECT_EQ(std::string(g).size(), 35u) << c;
  }
  // The seven literals join into one string of 35 characters, one literal for each row of five
  // dots from the top down.
  EXPECT_EQ(std::string(SimulatedAds::captionGlyph('N')), "#   #" "##  #" "# # #" "#  ##" "#   #" "#   #" "#   #");
}

TEST_F(AdsTest, AnInterstitialFailsByTheSetting) {
  // This is a copy, so the change takes effect only once it is handed back through setSettings,
  // here before the ad is created.
  engine::AdSettings s = ads->settings();
  s.interstitialFails = true;
  ads->setSettings(s);
  auto ad = ads->createInterstitial("unit");
  std::string reason;
  bool loaded = false;
  ad->onFailedToLoad = [&](const std::string& r) { reason = r; };
  ad->onLoaded = [&] { loaded = true; };
  ad->load({});
  // The same wait that is enough for a successful load, so a missing onLoaded cannot be put down
  // to stopping too early.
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
  // The callbacks are set once and serve both plays, because the second load below reuses the same
  // video object.
  video.onRewarded = [&](const std::string&, double) { events.push_back("rewarded"); };
  video.onClosed = [&] { events.push_back("closed"); };
  video.load({}, ads->settings().rewardedId);
  seconds(1.1f);
  ASSERT_TRUE(video.isLoaded());
  video.show();
  EXPECT_EQ(ads->overlay(), SimulatedAds::Overlay::RewardedVideo);
  // 174 of the 180 frames of play have passed, so neither event is due. The next 12 frames cross
  // the end, where the reward must come before the close.
  seconds(2.9f);
  EXPECT_TRUE(events.empty());
  seconds(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
  EXPECT_FALSE(video.isLoaded());

  events.clear();
  video.load({}, ads->settings().rewardedId);
  seconds(1.1f);
  video.show();
  // Closing straight after show ends the play early, so the close is reported without a reward.
  ads->close();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST(AdSettings, ABrokenSettingsFileNamesFileAndPlaceAndKeepsTheDefaults) {
  engine::Engine e(fixtures("platform/broken"));
  engine::Platform& p = engine::installPlatform(e);
  const std::string& error = p.adSettingsError();
  // One error text carries all three problems, so reading goes on after the first bad setting.
  for (const char* part : {"settings/ads.json: /bannerID: unknown setting (did you mean \"bannerId\"?)",
                           "settings/ads.json: /rewardedId: expected a string, found 42",
                           "settings/ads.json: /simulated/loadSeconds: expected seconds"})
    EXPECT_NE(error.find(part), std::string::npos) << error;
  EXPECT_TRUE(e.log().contains("unknown setting"));
  EXPECT_FALSE(e.service<engine::AdService>()->settings().interstitialFails);  // nothing half-applied

  engine::AdSettings s;
  std::string parseError;
  // A missing file counts as success and leaves the defaults in place, unlike a file that exists
  // but cannot be used.
  EXPECT_TRUE(engine::loadAdSettings("/nonexistent/ads.json", s, parseError));  // absent: defaults
  EXPECT_EQ(s.bannerId, "");
  EXPECT_EQ(s.provider, "simulated") << "the simulated provider is the default";
  EXPECT_FLOAT_EQ(s.interstitialMinSeconds, 60);
}

TEST(AdSettings, TheProviderSettingTurnsTheAdsOff) {
  engine::AdSettings s;
  std::string error;
  ASSERT_TRUE(engine::loadAdSettings(PRANKHOUSE_TEST_FIXTURES "/platform/no-ads/settings/ads.json", s, error)) << error;
  EXPECT_EQ(s.provider, "none");
  // The other settings are still read when the provider is "none".
  EXPECT_FLOAT_EQ(s.interstitialMinSeconds, 90);
  engine::Engine e(fixtures("platform/no-ads"));
  engine::installPlatform(e);
  EXPECT_EQ(e.service<engine::AdService>(), nullptr);
  EXPECT_TRUE(e.log().contains("no ads are shown"));
}

TEST(AdSettings, NumbersOutOfRangeAndDeepNestingAreReportedNotFatal) {
  const std::string path = ::testing::TempDir() + "/ads_out_of_range.json";
  // Each case is refused at a different stage. 1e400 is too large for a double, so the parser
  // reports its line and column; 1e300 fits a double but breaks the 0 to 3600 range, so the
  // setting's path is named; 50000 open brackets run into the nesting limit.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"simulated": {"loadSeconds": 1e400}})", "line 1, column 31: a number out of range"},
      {R"({"simulated": {"loadSeconds": 1e300}})", "/simulated/loadSeconds: expected seconds (a number from 0 to 3600)"},
      {R"({"bannerId": )" + std::string(50000, '[') + "}", "nested deeper than 256 levels"},
  };
  for (const auto& [text, says] : cases) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded. Opening it also clears the previous case's text.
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
