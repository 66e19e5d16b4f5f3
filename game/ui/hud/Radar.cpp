/*
 * Draws the radar from textures built in memory or loaded from files. start fixes the zoom, size
 * and centre, in that order, and makes the textures if the drawing service is there; onGUI makes
 * them later if it was not, then paints background, blips, centre dot and arrow, back to front.
 * The textures belong to the Draw2D remembered in textureOwner_, which is also the one that must
 * destroy them. Blips are placed by blipCorner, which turns world offsets into screen pixels by
 * zoom and camera yaw.
 */
#include "game/ui/hud/Radar.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "game/core/PreferenceManager.h"

namespace {

using engine::Color;
using engine::Vec2;

// Clamping first keeps an out-of-range colour from wrapping when narrowed to 8 bits; 0.5 becomes
// 127.5 and rounds to 128.
std::uint8_t byte(float c) { return static_cast<std::uint8_t>(std::lround(engine::mathf::clamp01(c) * 255)); }

// The buffer must be square, as w bounds both x and y; points outside are dropped, so shapes may
// overhang the edge. With w 40, pixel (3, 2) starts at byte (2 * 40 + 3) * 4 = 332.
void setPixel(std::vector<std::uint8_t>& rgba, int w, int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= w || y >= w) return;
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
  p[0] = byte(c.r);
  p[1] = byte(c.g);
  p[2] = byte(c.b);
  p[3] = byte(c.a);
}

// Alpha is written as 255 whatever c.a holds, so the blips and the centre dot come out solid.
std::vector<std::uint8_t> filled(int w, int h, Color c) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = byte(c.r);
    rgba[i + 1] = byte(c.g);
    rgba[i + 2] = byte(c.b);
    rgba[i + 3] = 255;
  }
  return rgba;
}

// A white arrow pointing up on a clear 40 x 40 square, with a dark rim so it reads on any ring.
std::vector<std::uint8_t> arrowPixels(int size) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The arrow's half-width grows from the tip (top) to the base (bottom) with a notch at the back.
      float fy = (y + 0.5f) / size, fx = std::abs((x + 0.5f) / size - 0.5f);
      // On row 20 of 40, fy is 0.5125 and half about 0.215, so x 11 to 28 is white; the rim, 0.05
      // wider, adds two dark pixels on either side. The rim's notch starts lower (0.74 against
      // 0.7), which leaves a dark edge along the white one's.
      float half = 0.42f * fy;
      bool inside = fy > 0.08f && fy < 0.95f && fx < half && !(fy > 0.7f && fx < (fy - 0.7f) * 1.2f);
      bool rim = fy > 0.04f && fy < 0.99f && fx < half + 0.05f && !(fy > 0.74f && fx < (fy - 0.74f) * 1.2f);
      if (!inside && !rim) continue;
      Color c = inside ? Color{1, 1, 1, 1} : Color{0.05f, 0.05f, 0.08f, 0.9f};
      setPixel(rgba, size, x, y, c);
    }
  return rgba;
}

}  // namespace

// The numbers repeat the enumerators' values in the header, so the two lists must change together.
void Radar::registerEnums(engine::TypeRegistry& registry) {
  registry.addEnum<RadarTypes>({{"Textured", 0}, {"Round", 1}, {"Transparent", 2}});
  registry.addEnum<RadarLocations>({{"TopLeft", 0}, {"TopCenter", 1}, {"TopRight", 2}, {"BottomLeft", 3},
                                    {"BottomCenter", 4}, {"BottomRight", 5}, {"Left", 6}, {"Center", 7},
                                    {"Right", 8}, {"Custom", 9}, {"CustomRatios", 10}});
}

void Radar::describe(engine::TypeBuilder<Radar>& t) {
  t.field("Radar_Location", &Radar::Radar_Location)
      .field("Radar_CustomLocation", &Radar::Radar_CustomLocation)
      .field("radarType", &Radar::radarType)
      .field("radarBG_A", &Radar::radarBG_A)
      .field("radarBG_B", &Radar::radarBG_B)
      .field("Rdr_Texture", &Radar::Rdr_Texture)
      .field("Size", &Radar::Size)
      .field("ZoomLevel", &Radar::ZoomLevel)
      .field("Is_RdrCenterActive", &Radar::Is_RdrCenterActive)
      .field("Rdr_CenterColor", &Radar::Rdr_CenterColor)
      .field("PlayerArrow", &Radar::PlayerArrow)
      .field("Rdr_CenterTag", &Radar::Rdr_CenterTag)
      .field("radarBlip1Active", &Radar::radarBlip1Active)
      .field("radarBlip2Active", &Radar::radarBlip2Active)
      .field("radarBlip3Active", &Radar::radarBlip3Active)
      .field("radarBlip4Active", &Radar::radarBlip4Active)
      .field("radarBlip1Color", &Radar::radarBlip1Color)
      .field("radarBlip2Color", &Radar::radarBlip2Color)
      .field("radarBlip3Color", &Radar::radarBlip3Color)
      .field("radarBlip4Color", &Radar::radarBlip4Color)
      .field("radarBlip1Tag", &Radar::radarBlip1Tag)
      .field("radarBlip2Tag", &Radar::radarBlip2Tag)
      .field("radarBlip3Tag", &Radar::radarBlip3Tag)
      .field("radarBlip4Tag", &Radar::radarBlip4Tag)
      .field("PlayerCamera", &Radar::PlayerCamera)
      .field("DEV_MODE", &Radar::DEV_MODE)
      .field("mapView", &Radar::mapView)
      .field("mapMarker", &Radar::mapMarker)
      .op("ToggleMap", &Radar::ToggleMap);
}

// ---------------------------------------------------------------------------------------------
// Start-up: zoom from the level, size and place, textures

void Radar::start() {
  // This replaces any ZoomLevel from scene data. A higher zoom shows a smaller area: for a 200
  // pixel scope the range is 99 / 4 = 24.75 metres before level 10 and 99 / 8 = 12.375 from then
  // on.
  ZoomLevel = PreferenceManager::getCurrentLevel() < 10 ? 4.0f : 8.0f;
  engine::Vec2 screen = engine::screenSize(engine());
  // Both sides come from the screen's width, which keeps the scope square; they must be set before
  // setRadarLocation, which reads them.
  _radarWidth = _radarHeight = static_cast<int>(screen.x * Size);
  _radar_Center = setRadarLocation(screen);
  if (engine::Draw2D* draw = engine().service<engine::Draw2D>()) makeTextures(*draw);
  _centerObject = engine().findWithTag(Rdr_CenterTag);
  // Without a centre object drawBlips returns at once, but the background and arrow can still be
  // drawn.
  if (!_centerObject) engine().log().write("Radar: no object tagged \"" + Rdr_CenterTag + "\" to centre on");
}

// Integer halves match the ones onGUI subtracts, so a 201 pixel scope at TopLeft has its centre at
// 100 and its corner at exactly 0. TopRight alone keeps a margin: on a 1000 pixel wide screen a
// 200 pixel scope is centred at (880, 110).
engine::Vec2 Radar::setRadarLocation(engine::Vec2 screen) {
  const int W = static_cast<int>(screen.x), H = static_cast<int>(screen.y), w = _radarWidth, h = _radarHeight;
  switch (Radar_Location) {
    case RadarLocations::TopLeft: return {float(w / 2), float(h / 2)};
    case RadarLocations::TopCenter: return {float(W / 2), float(h / 2)};
    case RadarLocations::TopRight: return {float(W - w / 2 - 20), float(h / 2 + 10)};
    case RadarLocations::BottomLeft: return {float(w / 2), float(H - h / 2)};
    case RadarLocations::BottomCenter: return {float(W / 2), float(H - h / 2)};
    case RadarLocations::BottomRight: return {float(W - w / 2), float(H - h / 2)};
    case RadarLocations::Left: return {float(w / 2), float(H / 2)};
    case RadarLocations::Center: return {float(W / 2), float(H / 2)};
    case RadarLocations::Right: return {float(W - w / 2), float(H / 2)};
    case RadarLocations::Custom: return Radar_CustomLocation;
    case RadarLocations::CustomRatios: return {Radar_CustomLocation.x * screen.x, Radar_CustomLocation.y * screen.y};
  }
  return {};
}

void Radar::DrawFilledCircle(std::vector<std::uint8_t>& rgba, int w, int cx, int cy, int r, Color colour) {
  for (int x = -r; x < r; ++x) {
    // d is half the height of this column by Pythagoras: for r 10 and x 6 it is 8, which fills cy
    // - 8 to cy + 7.
    int d = static_cast<int>(std::sqrt(static_cast<float>(r * r - x * x)));
    for (int y = cy - d; y < cy + d; ++y) setPixel(rgba, w, cx + x, y, colour);
  }
}

void Radar::CreateRoundTexture(std::vector<std::uint8_t>& rgba, int w, Color a, Color b) {
  // The corners stay clear, so the scope reads as a disc over the house.
  rgba.assign(static_cast<std::size_t>(w) * w * 4, 0);
  const int step = w / 8;
  // The largest disc goes first, so each smaller one covers its middle and leaves a ring. With w
  // 200 the radii are 100, 75, 50 and 25, coloured a, b, a, b from the outside in.
  for (int n = 4; n >= 1; --n) {
    DrawFilledCircle(rgba, w, w / 2, w / 2, n * step, n % 2 == 0 ? a : b);
  }
}

void Radar::makeTextures(engine::Draw2D& draw) {
  // The old textures must go before textureOwner_ changes, since they are destroyed through the
  // service that made them.
  freeTextures();
  textureOwner_ = &draw;
  centre_ = draw.createTexture(3, 3, filled(3, 3, Rdr_CenterColor).data());
  const Color colours[4] = {radarBlip1Color, radarBlip2Color, radarBlip3Color, radarBlip4Color};
  for (int i = 0; i < 4; ++i) blips_[i] = draw.createTexture(9, 9, filled(9, 9, colours[i]).data());
  // Gives an empty handle when no file is named or loading fails; a failed load is also logged. An
  // empty background is skipped in onGUI, and an empty arrow is replaced by the generated one.
  auto fromFile = [&](const engine::Sprite& sprite) -> engine::TextureHandle {
    if (sprite.file.empty()) return {};
    engine::PixelImage image;
    std::string error;
    if (!engine::loadImage((std::filesystem::path(engine().assetDir()) / "textures" / sprite.file).string(), image,
                           error)) {
      engine().log().write("Radar: " + error);
      return {};
    }
    return draw.createTexture(image.width, image.height, image.rgba.data());
  };
  if (radarType == RadarTypes::Textured) {
    background_ = fromFile(Rdr_Texture);
  } else if (_radarWidth > 0) {
    std::vector<std::uint8_t> ring;
    CreateRoundTexture(ring, _radarWidth, radarBG_A, radarBG_B);
    background_ = draw.createTexture(_radarWidth, _radarWidth, ring.data());
  }
  arrow_ = fromFile(PlayerArrow);
  if (!arrow_) arrow_ = draw.createTexture(40, 40, arrowPixels(40).data());
}

void Radar::freeTextures() {
  // A null owner means there is nothing to free, so calling this twice, or before any texture was
  // made, does no harm.
  if (!textureOwner_) return;
  for (engine::TextureHandle* t : {&background_, &centre_, &arrow_, &blips_[0], &blips_[1], &blips_[2], &blips_[3]}) {
    if (*t) textureOwner_->destroyTexture(*t);
    *t = {};
  }
  textureOwner_ = nullptr;
}

void Radar::onDestroy() { freeTextures(); }

// ---------------------------------------------------------------------------------------------
// Drawing, every GUI pass

bool Radar::blipCorner(engine::Vec3 c, engine::Vec3 o, float yawDegrees, engine::Vec2& corner) const {
  const float dist = engine::Vec3::distance(c, o);
  // The distance includes height, so an object 3 metres along and 4 up counts as 5 away, although
  // only x and z place its blip. The 2 pixels taken off the width keep blip centres just inside
  // the rim.
  if ((_radarWidth - 2) * 0.5f / ZoomLevel < dist) return false;
  const float theta = yawDegrees * engine::mathf::deg2rad;
  const float dx = (c.x - o.x) * ZoomLevel, dz = (c.z - o.z) * ZoomLevel;
  // Offsets run from object to centre, and screen y grows downwards. At zoom 4 and yaw 0, an
  // object 5 metres along +z has dz -20 and lands 20 pixels above the centre; at yaw 90 the same
  // object lands 20 pixels to the left.
  const float x = _radar_Center.x - (dx * std::cos(theta) - dz * std::sin(theta));
  const float y = _radar_Center.y + (dx * std::sin(theta) + dz * std::cos(theta));
  // Half of the 9 pixel blip, so that its middle marks the spot.
  corner = {x - 4.5f, y - 4.5f};
  return true;
}

void Radar::drawBlips(engine::Draw2D& draw, const std::string& tag, engine::TextureHandle texture) {
  if (!_centerObject) return;
  const engine::Vec3 c = _centerObject->transform().position();
  // With no PlayerCamera the scope does not turn, and +z stays at the top.
  const float yaw = PlayerCamera ? PlayerCamera->transform().rotation().eulerAngles().y : 0;
  for (engine::SceneObject* o : engine().findAllWithTag(tag)) {
    engine::Vec2 corner;
    if (blipCorner(c, o->transform().position(), yaw, corner)) draw.drawQuad({corner.x, corner.y, 9, 9}, {1, 1, 1, 1}, texture);
  }
}

void Radar::onGUI() {
  engine::Draw2D* draw = engine().service<engine::Draw2D>();
  if (!draw || (mapView && mapView->activeSelf())) return;
  // Covers a drawing service that was missing at start or has been replaced since; handles from
  // another service are not used with this one.
  if (draw != textureOwner_) makeTextures(*draw);
  // Moves the centre only; the scope keeps the size it got in start.
  if (DEV_MODE) _radar_Center = setRadarLocation(draw->screenSize());
  const float cx = _radar_Center.x, cy = _radar_Center.y;
  const float w = float(_radarWidth), h = float(_radarHeight);
  if (radarType != RadarTypes::Transparent && background_)
    draw->drawQuad({cx - float(_radarWidth / 2), cy - float(_radarHeight / 2), w, h}, {1, 1, 1, 1}, background_);
  const bool active[4] = {radarBlip1Active, radarBlip2Active, radarBlip3Active, radarBlip4Active};
  const std::string* tags[4] = {&radarBlip1Tag, &radarBlip2Tag, &radarBlip3Tag, &radarBlip4Tag};
  for (int i = 0; i < 4; ++i)
    if (active[i] && !tags[i]->empty()) drawBlips(*draw, *tags[i], blips_[i]);
  if (Is_RdrCenterActive) {
    draw->drawQuad({cx - 1.5f, cy - 1.5f, 3, 3}, {1, 1, 1, 1}, centre_);
    // The arrow's square ends at cy, so it stands on the centre point instead of covering it.
    draw->drawQuad({cx - 20, cy - 40, 40, 40}, {1, 1, 1, 1}, arrow_);
  }
}

void Radar::ToggleMap() {
  if (!mapView) return;
  mapView->setActive(!mapView->activeSelf());
  // The marker copies the map's new state and is not toggled itself, so the two agree even if they
  // differed before.
  if (mapMarker) mapMarker->setActive(mapView->activeSelf());
}
