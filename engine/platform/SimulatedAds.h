// The desktop's ad provider: no network, everything on timers of real time. A banner is a
// standard 468x60 banner at this screen's density (60 pixels tall on a 720-pixel-high screen),
// centred at the top or bottom edge; an interstitial loads after the set time (or fails, by
// setting) and shows a full-screen "ADVERTISEMENT" overlay until its close button is pressed; a
// rewarded video plays for a few seconds, reports the reward and closes. The overlay draws
// through the Draw2D service and takes presses from the Input service when they exist; the logic
// runs the same without them (close(), pointerPressed()).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/platform/AdService.h"

namespace engine {

class SimulatedAds : public AdService, public EngineSystem {
 public:
  enum class Overlay { None, Interstitial, RewardedVideo, Video };

  SimulatedAds(Engine& engine, AdSettings settings);
  ~SimulatedAds() override;

  const AdSettings& settings() const override { return settings_; }
  void setSettings(const AdSettings& settings) { settings_ = settings; }
  std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerPosition position) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  RewardedVideoAd& rewardedVideo() override;
  VideoAds& videoAds() override;
  bool coversScreen() const override { return overlay_ != Overlay::None; }

  Overlay overlay() const;
  // Closes the interstitial or video on screen, as its close button does (a rewarded video
  // closed early earns nothing).
  void close();
  // The close button in screen pixels, for a screen of `screen` size.
  static Rect closeButton(Vec2 screen);
  // A press at `pixels`: true when the overlay took it (the close button closes it).
  bool pointerPressed(Vec2 pixels);
  // Whether a banner is on screen and where, in pixels.
  bool bannerVisible(Vec2 screen, Rect& where) const;
  // Where a banner lies on a screen of `screen` size.
  static Rect bannerRect(Vec2 screen, BannerPosition position);
  // The dots of a caption letter: 5 x 7, rows top first, '#' lit (35 characters), or null.
  static const char* captionGlyph(char c);

  void frameBegin() override;
  void gui() override;

  struct Banner;
  struct Interstitial;
  struct Rewarded;
  struct Video;

 private:
  Engine& engine_;
  AdSettings settings_;
  std::vector<std::weak_ptr<Banner>> banners_;
  std::vector<std::weak_ptr<Interstitial>> interstitials_;
  std::unique_ptr<Rewarded> rewarded_;
  std::unique_ptr<Video> video_;
  std::weak_ptr<Interstitial> showingInterstitial_;
  Overlay overlay_ = Overlay::None;
  double overlayTime_ = 0;  // real seconds the overlay has been up
};

}  // namespace engine
