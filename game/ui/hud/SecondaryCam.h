// The picture-in-picture view of the adult: a second camera drawn in the upper-left corner. A prank's
// reaction asks it to grow so that the player sees the adult's face; its button toggles it between
// small and large. It can also run the level's countdown, shown in a label: when it runs out the
// level fails. The view and its button show only while there is someone to film: while the camera
// is switched off, or its rig (MapPosition) has no one to follow, neither is on the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Widgets.h"

namespace engine {
class Camera;
}
class MapPosition;
class NeighbourController;

class SecondaryCam : public engine::Component {
 public:
  bool isExpanded = false;  // the view is (growing to) large
  engine::Ref<engine::Camera> Cam;
  engine::Ref<engine::Text> timer;  // the countdown label
  int levelTime = 0;  // seconds left; a countdown runs only if above 0 when the view is enabled
  engine::Sprite max, min;  // the toggle button's images for the large and small state
  engine::Ref<engine::Image> expand;  // the toggle button's image
  engine::Ref<engine::Text> expandLabel;  // "-" while large, "+" while small, where no images are set
  engine::Ref<engine::SceneObject> expandButton;  // the toggle button, shown with the view at its corner
  engine::Ref<NeighbourController> neighborController;  // fails the level when the countdown ends
  // The two sizes, as viewport fractions (origin bottom-left); scene data places them in the layout.
  engine::Rect smallView{0, 0.7f, 0.3f, 0.3f};
  engine::Rect largeView{0, 0.5f, 0.5f, 0.5f};
  // The current viewport: left and bottom edges, width and height.
  float StartX = 0;
  float StartY = 0.7f;
  float Width = 0.3f;
  float Height = 0.3f;
  float t = 0;                // how far the running resize has come
  bool continueLoop = false;  // a resize is in progress

  void resize();
  void setLevelTimer(int plevelTime) { levelTime = plevelTime; }

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  static void describe(engine::TypeBuilder<SecondaryCam>& t);

 private:
  engine::Routine grow(engine::Rect target, const char* logLine);
  engine::Routine countdown();
  void setView(engine::Rect view);
  void placeView();
  void showView(bool shown);

  engine::Ref<MapPosition> rig_;  // what keeps the camera on its subject, when there is one
};
