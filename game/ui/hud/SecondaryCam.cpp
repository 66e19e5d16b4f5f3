#include "game/ui/hud/SecondaryCam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "game/enemy/FindHud.h"
#include "game/enemy/NeighbourController.h"
#include "game/ui/hud/MapPosition.h"

void SecondaryCam::describe(engine::TypeBuilder<SecondaryCam>& t) {
  t.field("isExpanded", &SecondaryCam::isExpanded)
      .field("Cam", &SecondaryCam::Cam)
      .field("timer", &SecondaryCam::timer)
      .field("levelTime", &SecondaryCam::levelTime)
      .field("max", &SecondaryCam::max)
      .field("min", &SecondaryCam::min)
      .field("expand", &SecondaryCam::expand)
      .field("expandLabel", &SecondaryCam::expandLabel)
      .field("expandButton", &SecondaryCam::expandButton)
      .field("neighborController", &SecondaryCam::neighborController)
      .field("smallView", &SecondaryCam::smallView)
      .field("largeView", &SecondaryCam::largeView)
      .op("resize", &SecondaryCam::resize)
      .op("setLevelTimer", &SecondaryCam::setLevelTimer);
}

void SecondaryCam::awake() {
  if (!Cam) Cam = getComponent<engine::Camera>();
  rig_ = gameObject().getComponentInParent<MapPosition>();
  setView(isExpanded ? largeView : smallView);
}

// With no one to film (the adults off the stage) the camera would show a room nobody is in.
void SecondaryCam::lateUpdate() { showView(!rig_ || rig_->following()); }

void SecondaryCam::showView(bool shown) {
  if (Cam && Cam->enabled() != shown) Cam->setEnabled(shown);
  if (expandButton && expandButton->activeSelf() != shown) expandButton->setActive(shown);
}

// Switched off (a reaction that takes every other camera away), the view takes its button along.
void SecondaryCam::onDisable() {
  if (expandButton) expandButton->setActive(false);
}

void SecondaryCam::setView(engine::Rect view) {
  StartX = view.x;
  StartY = view.y;
  Width = view.width;
  Height = view.height;
  placeView();
}

// The camera's viewport, and the button at its lower right corner.
void SecondaryCam::placeView() {
  if (Cam) Cam->rect = {StartX, StartY, Width, Height};
  if (auto* button = expandButton ? expandButton->getComponent<engine::RectTransform>() : nullptr)
    button->anchorMin = button->anchorMax = {StartX + Width, StartY};
}

void SecondaryCam::resize() {
  continueLoop = true;
  isExpanded = !isExpanded;
  if (expand) expand->sprite = isExpanded ? max : min;
  if (expandLabel) expandLabel->text = isExpanded ? "-" : "+";
  // Only one resize runs: the latest call wins and goes on from where the view is.
  stopRoutine("maximize");
  stopRoutine("minimize");
  if (isExpanded) startRoutine(grow(largeView, "maximize"), "maximize");
  else startRoutine(grow(smallView, "minimize"), "minimize");
}

// Each frame the view covers the fraction t of what is left, and t grows with the frame time.
engine::Routine SecondaryCam::grow(engine::Rect target, const char* logLine) {
  co_await engine::endOfFrame();
  t = 0;
  auto lerp = [this](float a, float b) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
  // Once per resize, not per frame: a log line every frame of the growth drowns the rest.
  if (continueLoop) engine().log().write(logLine);
  while (continueLoop) {
    t += time().deltaTime * 0.5f;
    StartX = lerp(StartX, target.x);
    StartY = lerp(StartY, target.y);
    Width = lerp(Width, target.width);
    Height = lerp(Height, target.height);
    placeView();
    co_await engine::endOfFrame();
    if (std::abs(Width - target.width) < 0.01f) {
      continueLoop = false;
      setView(target);
    }
  }
}

void SecondaryCam::onEnable() {
  lateUpdate();
  if (levelTime > 0) startRoutine(countdown(), "countdown");
}

engine::Routine SecondaryCam::countdown() {
  co_await engine::wait(1);
  while (levelTime > 0) {
    --levelTime;
    co_await engine::wait(1);
    if (timer) timer->text = std::to_string(levelTime);
  }
  HUD* hud = findHud(engine());
  if (hud && hud->isLevelWon) co_return;
  if (neighborController) neighborController->onLevelFailed();
  else if (hud) hud->LevelFailed(NeighbourController::FAIL_DELAY);
}
