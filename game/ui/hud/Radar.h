// The radar: a round heading-up scope drawn over the game view each frame in immediate mode, from
// textures it makes itself. The child sits in the middle under an arrow; the objects of up to four
// tags (the adults) show as coloured squares around it, turned with the way the child looks. The
// map view (a camera over the child, MapPosition) takes the radar's place while it is shown.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Widgets.h"

class Radar : public engine::Component {
 public:
  enum class RadarTypes { Textured = 0, Round = 1, Transparent = 2 };
  enum class RadarLocations {
    TopLeft = 0, TopCenter = 1, TopRight = 2, BottomLeft = 3, BottomCenter = 4, BottomRight = 5,
    Left = 6, Center = 7, Right = 8, Custom = 9, CustomRatios = 10
  };

  RadarLocations Radar_Location = RadarLocations::BottomCenter;
  engine::Vec2 Radar_CustomLocation{0, 0};  // pixels (Custom) or fractions of the screen (CustomRatios)
  RadarTypes radarType = RadarTypes::Round;
  engine::Color radarBG_A{1, 1, 0, 1};
  engine::Color radarBG_B{0, 1, 1, 1};
  engine::Sprite Rdr_Texture;  // the background of a Textured radar (a file under textures/)
  float Size = 0.2f;           // diameter, as a fraction of the screen width
  float ZoomLevel = 0.6f;      // pixels per metre; set from the level when the radar starts
  bool Is_RdrCenterActive = false;
  engine::Color Rdr_CenterColor{1, 1, 1, 1};
  engine::Sprite PlayerArrow;  // drawn above the centre; a generated arrow when empty
  std::string Rdr_CenterTag;
  bool radarBlip1Active = false, radarBlip2Active = false, radarBlip3Active = false, radarBlip4Active = false;
  engine::Color radarBlip1Color{0, 0, 1, 1}, radarBlip2Color{0, 1, 0, 1}, radarBlip3Color{1, 0, 0, 1},
      radarBlip4Color{1, 0, 1, 1};
  std::string radarBlip1Tag, radarBlip2Tag, radarBlip3Tag, radarBlip4Tag;
  engine::Ref<engine::SceneObject> _centerObject;
  int _radarWidth = 0, _radarHeight = 0;
  engine::Vec2 _radar_Center;
  engine::Ref<engine::SceneObject> PlayerCamera;  // its yaw turns the scope
  bool DEV_MODE = false;                          // place the radar again every frame
  engine::Ref<engine::SceneObject> mapView;       // shown instead of the radar by ToggleMap
  engine::Ref<engine::SceneObject> mapMarker;     // the child's mark on the map, shown with it

  // Where the centre sits for a screen of `screen` pixels (integer halves, as the layout table).
  engine::Vec2 setRadarLocation(engine::Vec2 screen);
  // The blip's top-left corner for an object at `object`, or false when it is out of range.
  bool blipCorner(engine::Vec3 centre, engine::Vec3 object, float yawDegrees, engine::Vec2& corner) const;
  // Paints the ring background into `rgba` (w x w pixels).
  static void CreateRoundTexture(std::vector<std::uint8_t>& rgba, int w, engine::Color a, engine::Color b);
  static void DrawFilledCircle(std::vector<std::uint8_t>& rgba, int w, int cx, int cy, int r, engine::Color colour);
  void ToggleMap();

  void start() override;
  void onGUI() override;
  void onDestroy() override;

  static void describe(engine::TypeBuilder<Radar>& t);
  static void registerEnums(engine::TypeRegistry& registry);

 private:
  void makeTextures(engine::Draw2D& draw);
  void drawBlips(engine::Draw2D& draw, const std::string& tag, engine::TextureHandle texture);
  void freeTextures();
  engine::Draw2D* textureOwner_ = nullptr;
  engine::TextureHandle background_, centre_, arrow_, blips_[4];
};
