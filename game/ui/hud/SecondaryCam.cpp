#include "game/ui/hud/SecondaryCam.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/enemy/FindHud.h"
#include "game/enemy/NeighbourController.h"

void SecondaryCam::describe(engine::TypeBuilder<SecondaryCam>& t) {
  t.field("isExpanded", &SecondaryCam::isExpanded)
      .field("Cam", &SecondaryCam::Cam)
      .field("timer", &SecondaryCam::timer)
      .field("levelTime", &SecondaryCam::levelTime)
      .field("max", &SecondaryCam::max)
      .field("min", &SecondaryCam::min)
      .field("expand", &SecondaryCam::expand)
      .field("expandLabel", &SecondaryCam::expandLabel)
      .field("neighborController", &SecondaryCam::neighborController)
      .field("smallView", &SecondaryCam::smallView)
      .field("largeView", &SecondaryCam::largeView)
      .op("resize", &SecondaryCam::resize)
      .op("setLevelTimer", &SecondaryCam::setLevelTimer);
}

void SecondaryCam::awake() {
  if (!Cam) Cam = getComponent<engine::Camera>();
  setView(isExpanded ? largeView : smallView);
}

void SecondaryCam::setView(engine::Rect view) {
  StartX = view.x;
  StartY = view.y;
  Width = view.width;
  Height = view.height;
  if (Cam) Cam->rect = view;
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
    if (Cam) Cam->rect = {StartX, StartY, Width, Height};
    co_await engine::endOfFrame();
    if (std::abs(Width - target.width) < 0.01f) {
      continueLoop = false;
      setView(target);
    }
  }
}

void SecondaryCam::onEnable() {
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
