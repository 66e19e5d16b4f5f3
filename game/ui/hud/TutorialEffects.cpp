// The lessons' small components: the overlay that puts the look pad away, the start lessons held
// back until play begins, the scripted look at the adult, the draining button.
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/TutorialSteps.h"
#include "game/ui/hud/LessonsAfterBriefing.h"
#include "game/ui/hud/ShowNeighbourTutorial.h"
#include "game/ui/hud/TestHud.h"
#include "game/ui/hud/TutorialPanel.h"

void TutorialPanel::setLookPad(bool shown) {
  if (HUD* hud = engine().findObjectOfType<HUD>())
    if (hud->CNControlCamera) hud->CNControlCamera->setActive(shown);
}

engine::Routine LessonsAfterBriefing::waitForPlay() {
  HUD* hud = engine().findObjectOfType<HUD>();
  engine::Ref<Assistant> briefing = engine().findObjectOfType<Assistant>();
  while (hud && hud->Assistant && hud->Assistant->activeInHierarchy()) co_await engine::nextFrame();
  co_await engine::nextFrame();  // the hand-over's own frame: it gives the child its walk back
  engine::Ref<engine::SceneObject>& shown = unlessSkipped && briefing && briefing->skipped ? whenSkipped : lessons;
  if (shown) shown->setActive(true);
}

void ShowNeighbourTutorial::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  tutorial::advanceHint(engine());
  if (engine::SceneObject* adult = engine().findWithTag(Constant::TAG::ENEMY))
    if (auto* route = adult->getComponent<WayPointMovement>()) route->MoveToNextPosition();
  tutorial::setWalkingSpeed(engine(), 0);
  if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
  startRoutine(watchTheAdult(), "watchTheAdult");
}

engine::Routine ShowNeighbourTutorial::watchTheAdult() {
  co_await engine::wait(kHoldSeconds);
  tutorial::advanceHint(engine());
  tutorial::setWalkingSpeed(engine(), 3);
}

void TestHud::describe(engine::TypeBuilder<TestHud>& t) {
  t.field("interactionBtn", &TestHud::interactionBtn)
      .field("filledImage", &TestHud::filledImage)
      .field("amount", &TestHud::amount)
      .op("ShowInteractionBtn", &TestHud::ShowInteractionBtn)
      .op("HideInteractionBtn", &TestHud::HideInteractionBtn)
      .op("ImageFilling", &TestHud::ImageFilling);
}

void TestHud::setButton(bool shown) {
  // Each showing offers a full button.
  if (shown && filledImage && !(interactionBtn && interactionBtn->activeSelf())) filledImage->setFillAmount(1);
  if (interactionBtn) interactionBtn->setActive(shown);
}

void TestHud::ImageFilling() { startRoutine(drain(), "drain"); }

engine::Routine TestHud::drain() {
  while (filledImage && filledImage->fillAmount() > 0.001f) {
    filledImage->setFillAmount(filledImage->fillAmount() - 0.01f);
    co_await engine::wait(0.01);
  }
  // Drained, the button's work is done: it goes until the next pin comes in.
  if (filledImage) setButton(false);
}
