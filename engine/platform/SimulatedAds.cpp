/*
 * Plays the part of an ad network with a few small state machines. The ad objects handed to the
 * game only change their own state and claim the single overlay slot; frameBegin runs the load
 * timers, fires the callbacks and ends a rewarded video, while gui passes presses to the overlay
 * and then draws. Banners and interstitials belong to the game and are tracked by weak pointers;
 * the rewarded and video ads belong to the provider. The overlay_ field is the shared lock: while
 * it is set, no other full-screen ad can start.
 */
#include "engine/platform/SimulatedAds.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// The ads

struct SimulatedAds::Banner : BannerAd {
  SimulatedAds* owner;
  std::string unit;
  BannerPosition where;
  bool loaded = false;
  bool showing = false;
  Banner(SimulatedAds* o, std::string u, BannerPosition p) : owner(o), unit(std::move(u)), where(p) {}
  void load(const AdRequest&) override { loaded = true; }
  void show() override { showing = true; }
  void hide() override { showing = false; }
  // Both flags are needed, so load() and show() may come in either order.
  bool isShowing() const override { return showing && loaded; }
  BannerPosition position() const override { return where; }
};

namespace {
// Loading becomes Loaded or Failed when the timer runs out, and show() turns Loaded into Shown.
// From there the kinds differ: an interstitial stays Shown, a rewarded ad returns to Idle, and a
// video goes back to Loading.
enum class LoadState { Idle, Loading, Loaded, Failed, Shown };
}

struct SimulatedAds::Interstitial : InterstitialAd, std::enable_shared_from_this<SimulatedAds::Interstitial> {
  SimulatedAds* owner;
  std::string unit;
  LoadState state = LoadState::Idle;
  double remaining = 0;
  Interstitial(SimulatedAds* o, std::string u) : owner(o), unit(std::move(u)) {}
  void load(const AdRequest&) override {
    // A repeated call while loading does not restart the timer. A failed ad may be retried, but
    // one that has been shown cannot load again: the game creates a new object for the next.
    if (!owner || (state != LoadState::Idle && state != LoadState::Failed)) return;
    state = LoadState::Loading;
    remaining = owner->settings_.loadSeconds;
  }
  bool isLoaded() const override { return state == LoadState::Loaded; }
  void show() override {
    // A refused show() changes nothing: an ad turned away because another overlay is up stays
    // Loaded and can be shown later.
    if (!owner || state != LoadState::Loaded || owner->overlay_ != Overlay::None) return;
    state = LoadState::Shown;
    // Weak, so the overlay does not keep the ad alive. If the game drops it while it is up, the
    // overlay stays until close(), which then finds no onClosed to call.
    owner->showingInterstitial_ = weak_from_this();
    owner->overlay_ = Overlay::Interstitial;
    owner->overlayTime_ = 0;
  }
};

struct SimulatedAds::Rewarded : RewardedVideoAd {
  SimulatedAds* owner;
  LoadState state = LoadState::Idle;
  double remaining = 0;
  explicit Rewarded(SimulatedAds* o) : owner(o) {}
  void load(const AdRequest&, const std::string&) override {
    // Shown blocks loading too; the state returns to Idle when the video ends or is closed.
    if (state == LoadState::Loading || state == LoadState::Loaded || state == LoadState::Shown) return;
    state = LoadState::Loading;
    remaining = owner->settings_.loadSeconds;
  }
  bool isLoaded() const override { return state == LoadState::Loaded; }
  void show() override {
    if (state != LoadState::Loaded || owner->overlay_ != Overlay::None) return;
    state = LoadState::Shown;
    owner->overlay_ = Overlay::RewardedVideo;
    owner->overlayTime_ = 0;
  }
};

struct SimulatedAds::Video : VideoAds {
  SimulatedAds* owner;
  LoadState state = LoadState::Idle;
  double remaining = 0;
  explicit Video(SimulatedAds* o) : owner(o) {}
  void initialize(const std::string&) override {
    state = LoadState::Loading;
    remaining = owner->settings_.loadSeconds;
  }
  bool isReady() const override { return state == LoadState::Loaded; }
  void show() override {
    if (state != LoadState::Loaded || owner->overlay_ != Overlay::None) return;
    state = LoadState::Shown;
    owner->overlay_ = Overlay::Video;
    owner->overlayTime_ = 0;
  }
};

SimulatedAds::SimulatedAds(Engine& engine, AdSettings settings)
    : engine_(engine), settings_(std::move(settings)),
      rewarded_(std::make_unique<Rewarded>(this)), video_(std::make_unique<Video>(this)) {}

// The game may hold its ads longer than the provider lives: they go quiet.
SimulatedAds::~SimulatedAds() {
  for (auto& b : banners_)
    if (auto p = b.lock()) p->owner = nullptr;
  for (auto& i : interstitials_)
    if (auto p = i.lock()) p->owner = nullptr;
}

std::shared_ptr<BannerAd> SimulatedAds::createBanner(const std::string& unitId, BannerPosition position) {
  auto b = std::make_shared<Banner>(this, unitId, position);
  // The list holds a weak pointer: the ad lives as long as the game keeps the returned one, and
  // frameBegin drops expired entries.
  banners_.push_back(b);
  return b;
}

std::shared_ptr<InterstitialAd> SimulatedAds::createInterstitial(const std::string& unitId) {
  auto i = std::make_shared<Interstitial>(this, unitId);
  interstitials_.push_back(i);
  return i;
}

RewardedVideoAd& SimulatedAds::rewardedVideo() { return *rewarded_; }
VideoAds& SimulatedAds::videoAds() { return *video_; }

SimulatedAds::Overlay SimulatedAds::overlay() const { return overlay_; }

void SimulatedAds::close() {
  Overlay was = overlay_;
  // Cleared before any callback runs, so a handler sees coversScreen() false and a nested close()
  // does nothing.
  overlay_ = Overlay::None;
  switch (was) {
    case Overlay::None: return;
    case Overlay::Interstitial:
      if (auto i = showingInterstitial_.lock(); i && i->onClosed) i->onClosed();
      showingInterstitial_.reset();
      return;
    case Overlay::RewardedVideo:  // closed before the end: no reward
      // Idle before onClosed, so the handler can load the next video at once.
      rewarded_->state = LoadState::Idle;
      if (rewarded_->onClosed) rewarded_->onClosed();
      return;
    case Overlay::Video:
      video_->state = LoadState::Loading;  // the next one gets ready after the load time
      video_->remaining = settings_.loadSeconds;
      return;
  }
}

// A square of 8% of the screen height, at least 32 pixels, set 16 pixels in from the top and right
// edges. On 1280x720 it is 57.6 wide and starts at x = 1206.4.
Rect SimulatedAds::closeButton(Vec2 screen) {
  float size = std::max(32.0f, screen.y * 0.08f);
  return {screen.x - size - 16, 16, size, size};
}

bool SimulatedAds::pointerPressed(Vec2 pixels) {
  if (overlay_ == Overlay::None) return false;
  // Without a Draw2D service a 1280x720 screen is assumed, so the hit test still has a button to
  // compare with.
  Vec2 screen = engine_.service<Draw2D>() ? engine_.service<Draw2D>()->screenSize() : Vec2{1280, 720};
  Rect b = closeButton(screen);
  if (pixels.x >= b.x && pixels.x <= b.x + b.width && pixels.y >= b.y && pixels.y <= b.y + b.height) close();
  return true;  // the overlay covers the whole screen
}

// The first showing banner in order of creation wins; later ones are not reported. `where` is left
// as it was when the result is false.
bool SimulatedAds::bannerVisible(Vec2 screen, Rect& where) const {
  for (auto& w : banners_) {
    auto b = w.lock();
    if (!b || !b->isShowing()) continue;
    where = bannerRect(screen, b->where);
    return true;
  }
  return false;
}

// On 1920x1080 the density is 1.5, so the banner is 702x90 at x = 609, and y = 990 at the bottom.
// A screen too narrow for that limits the width, but the height stays.
Rect SimulatedAds::bannerRect(Vec2 screen, BannerPosition position) {
  float density = screen.y / 720;
  float width = std::min(screen.x, 468 * density), height = 60 * density;
  return {(screen.x - width) / 2, position == BannerPosition::Top ? 0 : screen.y - height, width, height};
}

// ---------------------------------------------------------------------------------------------
// Timers, on real time: ads load while the game is paused.

void SimulatedAds::frameBegin() {
  const double dt = engine_.time().unscaledDeltaTime;
  std::erase_if(banners_, [](auto& w) { return w.expired(); });
  std::erase_if(interstitials_, [](auto& w) { return w.expired(); });

  // Callbacks may create and load new ads: work on a snapshot.
  std::vector<std::shared_ptr<Interstitial>> loading;
  for (auto& w : interstitials_)
    if (auto i = w.lock(); i && i->state == LoadState::Loading) loading.push_back(i);
  for (auto& i : loading) {
    // With loadSeconds 1 and frames of 0.25 s the ad is done on the fourth frame; with 0 it is
    // done on the first. The state is set before the callback, so onLoaded may call show() and
    // onFailedToLoad may call load().
    if ((i->remaining -= dt) > 0) continue;
    if (settings_.interstitialFails) {
      i->state = LoadState::Failed;
      if (i->onFailedToLoad) i->onFailedToLoad("no fill (simulated failure)");
    } else {
      i->state = LoadState::Loaded;
      if (i->onLoaded) i->onLoaded();
    }
  }

  // The && order matters: the time is taken off just while the ad is loading.
  if (rewarded_->state == LoadState::Loading && (rewarded_->remaining -= dt) <= 0) {
    rewarded_->state = settings_.rewardedFails ? LoadState::Failed : LoadState::Loaded;
    if (settings_.rewardedFails) {
      if (rewarded_->onFailedToLoad) rewarded_->onFailedToLoad("no fill (simulated failure)");
    } else if (rewarded_->onLoaded) {
      rewarded_->onLoaded();
    }
  }
  if (video_->state == LoadState::Loading && (video_->remaining -= dt) <= 0) video_->state = LoadState::Loaded;

  if (overlay_ == Overlay::None) return;
  overlayTime_ += dt;
  // Of the overlays, the rewarded video alone ends by itself; the others wait for close(). The
  // slot and state are reset before the callbacks, and the reward is reported before the closing.
  if (overlay_ == Overlay::RewardedVideo && overlayTime_ >= settings_.rewardedPlaySeconds) {
    overlay_ = Overlay::None;
    rewarded_->state = LoadState::Idle;
    if (rewarded_->onRewarded) rewarded_->onRewarded("reward", 1);
    if (rewarded_->onClosed) rewarded_->onClosed();
  }
}

// ---------------------------------------------------------------------------------------------
// Drawing: a dot-matrix caption, so the overlay needs no font.

const char* SimulatedAds::captionGlyph(char c) {
  // Cell row * 5 + column holds one dot. drawCaption reads 35 cells without checking the length,
  // so a new letter needs exactly that many characters.
  switch (c) {
    case 'A': return " ### #   ##   #######   ##   ##   #";
    case 'D': return "#### #   ##   ##   ##   ##   ##### ";
    case 'V': return "#   ##   ##   ##   ##   # # #   #  ";
    case 'E': return "######    #    #### #    #    #####";
    case 'R': return "#### #   ##   ##### # #  #  # #   #";
    case 'T': return "#####  #    #    #    #    #    #  ";
    case 'I': return " ###   #    #    #    #    #   ### ";
    case 'S': return " #####    #     ###     #    ##### ";
    case 'M': return "#   ### ### # ## # ##   ##   ##   #";
    case 'N': return "#   ###  ## # ##  ###   ##   ##   #";
    default: return nullptr;
  }
}

namespace {

void drawCaption(Draw2D& d, const std::string& text, Vec2 centre, float dot, Color colour) {
  // Each letter takes six dots, five and a gap, less the gap after the last: "AD" is 11 dots wide.
  // With a 60-pixel banner the dot is 5, which makes 55x35 pixels.
  float width = (text.size() * 6.0f - 1) * dot;
  float x0 = centre.x - width / 2, y0 = centre.y - 3.5f * dot;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* g = SimulatedAds::captionGlyph(text[i]);
    // A character without a glyph still takes its six dots, so it shows as a gap.
    if (!g) continue;
    for (int cell = 0; cell < 35; ++cell)
      if (g[cell] == '#') d.drawQuad({x0 + (i * 6 + cell % 5) * dot, y0 + (cell / 5) * dot, dot, dot}, colour);
  }
}

// Each stroke is a rectangle of two triangles, offset by `n` to both sides of the line, so it is 2
// * t thick. The rectangle must have some size, or `len` is 0 and the division fails.
void drawCross(Draw2D& d, Rect r, Color colour) {
  float t = r.width * 0.08f, inset = r.width * 0.25f;
  Vec2 a{r.x + inset, r.y + inset}, b{r.x + r.width - inset, r.y + r.height - inset};
  for (int k = 0; k < 2; ++k) {
    Vec2 p = k ? Vec2{a.x, b.y} : a, q = k ? Vec2{b.x, a.y} : b;
    Vec2 dir = q - p;
    float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    Vec2 n{-dir.y / len * t, dir.x / len * t};
    Vertex2D v[6] = {{p - n, {}, colour}, {q - n, {}, colour}, {q + n, {}, colour},
                     {p - n, {}, colour}, {q + n, {}, colour}, {p + n, {}, colour}};
    d.drawTriangles(v, 6, {});
  }
}

}  // namespace

// Presses are handled before drawing, so an overlay closed by a press is already gone from this
// frame's picture. They are handled without a Draw2D service as well.
void SimulatedAds::gui() {
  // Presses of this frame (the input system has run by now) go to the overlay first.
  if (Input* input = engine_.service<Input>(); input && overlay_ != Overlay::None)
    for (const PointerState& p : input->pointers())
      if (p.pressed) pointerPressed(p.position);

  Draw2D* d = engine_.service<Draw2D>();
  if (!d) return;
  Vec2 screen = d->screenSize();
  if (Rect strip; bannerVisible(screen, strip)) {
    d->drawQuad(strip, {0.12f, 0.12f, 0.16f, 1});
    drawCaption(*d, "AD", {strip.x + strip.width / 2, strip.y + strip.height / 2}, strip.height / 12, {1, 0.85f, 0.2f, 1});
  }
  if (overlay_ == Overlay::None) return;
  d->drawQuad({0, 0, screen.x, screen.y}, {0.05f, 0.05f, 0.08f, 0.96f});
  drawCaption(*d, "ADVERTISEMENT", {screen.x / 2, screen.y / 2}, std::max(2.0f, screen.x / 130), {1, 1, 1, 1});
  if (overlay_ == Overlay::RewardedVideo) {
    // The lower bound avoids dividing by zero when the play time is 0, and min stops the bar at
    // full. After 1.5 of 5 seconds `done` is 0.3, which fills 230.4 of 768 pixels on a
    // 1280-pixel-wide screen.
    float done = static_cast<float>(std::min(1.0, overlayTime_ / std::max(0.01f, settings_.rewardedPlaySeconds)));
    Rect bar{screen.x * 0.2f, screen.y * 0.75f, screen.x * 0.6f, 12};
    d->drawQuad(bar, {0.3f, 0.3f, 0.3f, 1});
    d->drawQuad({bar.x, bar.y, bar.width * done, bar.height}, {1, 0.85f, 0.2f, 1});
  }
  // The same rectangle as in pointerPressed, so the drawn button and the hit area agree.
  Rect b = closeButton(screen);
  d->drawQuad(b, {0.85f, 0.85f, 0.85f, 1});
  drawCross(*d, b, {0.1f, 0.1f, 0.1f, 1});
}

}  // namespace engine
