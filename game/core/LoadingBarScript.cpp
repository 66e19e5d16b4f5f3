/*
 * Starts a background scene load and copies its progress to the fill image on each update. The
 * load handle is shared state: LoadLevel sets it and update reads it.
 */
#include "game/core/LoadingBarScript.h"

#include "engine/math/Math.h"
#include "engine/ui/Widgets.h"

void LoadingBarScript::describe(engine::TypeBuilder<LoadingBarScript>& t) {
  t.field("FillBar", &LoadingBarScript::FillBar)
      .required()
      .field("sceneOnEnable", &LoadingBarScript::sceneOnEnable)
      .op("LoadLevel", &LoadingBarScript::LoadLevel);
}

// A progress of 0.45 fills half the bar, and 0.9 or more fills it completely.
float LoadingBarScript::barFill(float progress) { return engine::mathf::clamp01(progress / 0.9f); }

void LoadingBarScript::onEnable() {
  if (!sceneOnEnable.empty()) LoadLevel(sceneOnEnable);
}

void LoadingBarScript::LoadLevel(std::string levelName) {
  // A request during a running load is dropped, while a finished or failed one can be followed by
  // another.
  if (load_ && !load_->isDone && !load_->failed) return;  // one load at a time
  load_ = engine().loadSceneAsync(levelName);
  if (load_->failed) engine().log().write("Loading bar: there is no scene \"" + levelName + "\" to load");
  // Draws the starting progress at once, replacing any fill left from before.
  update();
}

void LoadingBarScript::update() {
  if (!load_ || load_->failed) return;
  auto* bar = FillBar ? FillBar->getComponent<engine::Image>() : nullptr;
  if (bar) bar->setFillAmount(barFill(load_->progress));
}
