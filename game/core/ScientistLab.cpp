/*
 * Counts the lab's found objects by polling Constant::objectsCounter each frame, and opens the
 * ending once when the target is reached. awake() clears the shared counter before start() shows
 * it, and start() sets up the hints and the scientist's round.
 */
#include "game/core/ScientistLab.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"

void ScientistLab::describe(engine::TypeBuilder<ScientistLab>& t) {
  t.field("target", &ScientistLab::target)
      .field("counterText", &ScientistLab::counterText)
      .required()
      .field("counterFormat", &ScientistLab::counterFormat)
      .field("hints", &ScientistLab::hints)
      .field("hintBar", &ScientistLab::hintBar)
      .field("terminalKey", &ScientistLab::terminalKey)
      .field("onAllFound", &ScientistLab::onAllFound)
      .field("scientist", &ScientistLab::scientist)
      .required()
      .field("route", &ScientistLab::route)
      .field("patrolDelay", &ScientistLab::patrolDelay);
}

void ScientistLab::awake() {
  // A fresh count for every visit, and no episode's level rules (the lab is no level of one).
  Constant::objectsCounter = 0;
  Constant::CurrLevel = 0;
}

void ScientistLab::start() {
  // The lab still runs with such a target, but update() then never finishes it.
  if (target < 1) engine().log().write("ScientistLab: target must be at least 1 (it is " + std::to_string(target) + ")");
  if (hintBar) {
    Constant::HintCount = -1;
    hintBar->ShowHint(hints);
  }
  if (scientist) scientist->Init(route, patrolDelay, true, false);
  showCount();
}

void ScientistLab::showCount() {
  // `shown_` starts at -1, so a count of 0 is still written the first time; later frames rewrite
  // the text only on a change.
  if (Constant::objectsCounter == shown_ || !counterText) return;
  shown_ = Constant::objectsCounter;
  char line[64];
  // The count is capped for display: 6 found of 5 reads "FOUND 5 / 5". The format must take two
  // integers, found then target.
  std::snprintf(line, sizeof line, counterFormat.c_str(), std::min(shown_, target), target);
  counterText->text = line;
}

void ScientistLab::update() {
  showCount();
  // Without the target test, a target of 0 would finish the lab on its first frame, since 0 < 0 is
  // false.
  if (allFound_ || target < 1 || Constant::objectsCounter < target) return;
  allFound_ = true;
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER))
    if (auto* inventory = o->getComponent<GameManagerScript>()) inventory->AddKeyToInventory(terminalKey);
  for (const auto& object : onAllFound)
    if (object) object->setActive(true);
  if (hintBar) hintBar->UpdateHint();
  engine().log().write("All the lab's objects found");
}
