/*
 * Shows the hide button when a trigger tagged as a hiding spot is entered, hides it on leaving,
 * and passes the place to hide to GameManagerScript on entry. awake switches the button off first,
 * so it waits for onTriggerEnter. The tutorial panel methods are separate: they stop and restart
 * time along with the panel.
 */
#include "game/player/PlayerCheck.h"

#include <cstdio>

#include "engine/physics/Collider.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"

void PlayerCheck::describe(engine::TypeBuilder<PlayerCheck>& t) {
  t.field("hideBtn", &PlayerCheck::hideBtn)
      .required()
      .field("hidePos", &PlayerCheck::hidePos)
      .field("TutorialPanel", &PlayerCheck::TutorialPanel)
      .field("hideCheck", &PlayerCheck::hideCheck)
      .op("ShowTutorialPanel", &PlayerCheck::ShowTutorialPanel)
      .op("HideTutorialPanel", &PlayerCheck::HideTutorialPanel)
      .op("HideTutorialExit", &PlayerCheck::HideTutorialExit);
}

void PlayerCheck::awake() {
  if (hideBtn) hideBtn->setActive(false);
}

void PlayerCheck::ShowTutorialPanel() {
  engine().time().timeScale = 0;
  if (TutorialPanel) TutorialPanel->setActive(true);
}

// Sets the scale to 1, whatever it was before ShowTutorialPanel.
void PlayerCheck::HideTutorialPanel() {
  engine().time().timeScale = 1;
  if (TutorialPanel) TutorialPanel->setActive(false);
}

void PlayerCheck::HideTutorialExit() { HideTutorialPanel(); }

void PlayerCheck::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::HIDE_COl)) return;
  if (hideBtn) hideBtn->setActive(true);
  // Without an anchor, this object's own position serves as the hiding position.
  engine::Vec3 at = hidePos ? hidePos->transform().position() : transform().position();
  if (engine::SceneObject* manager = engine().findWithTag(Constant::TAG::MANAGER))
    if (auto* hiding = manager->getComponent<GameManagerScript>()) hiding->GetPosition(at);
  char line[96];
  // snprintf cuts a line longer than 95 characters instead of overrunning the buffer.
  std::snprintf(line, sizeof line, "Hiding position is (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
  engine().log().write(line);
}

void PlayerCheck::onTriggerExit(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::HIDE_COl) && hideBtn) hideBtn->setActive(false);
}
