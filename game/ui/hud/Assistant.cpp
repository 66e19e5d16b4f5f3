/*
 * Runs the briefing before play and then hands control to the player. awake holds play and types
 * out the text; once WayPointMovement::getReady becomes true, handOver releases play, called from
 * update or, when the panel is being closed, from onCloseTap. Skip ends the opening flight early
 * and sets that same flag. Both callers test startMovement, so the handover is not repeated.
 */
#include "game/ui/hud/Assistant.h"

#include "engine/core/Routine.h"
#include "game/cinematics/CameraWayPointMovement.h"
#include "game/core/LevelSpawner.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/hud/HUD.h"

namespace {
void show(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}
}  // namespace

void Assistant::describe(engine::TypeBuilder<Assistant>& t) {
  t.field("CineCam", &Assistant::CineCam)
      .field("instruction", &Assistant::instruction)
      .required()
      .field("Panel", &Assistant::Panel)
      .required()
      .field("timer", &Assistant::timer)
      .field("startMovement", &Assistant::startMovement)
      .field("pauseObject", &Assistant::pauseObject)
      .field("skipBtn", &Assistant::skipBtn)
      .field("joyStick", &Assistant::joyStick)
      .field("mainCameraObject", &Assistant::mainCameraObject)
      .field("closeBtn", &Assistant::closeBtn)
      .field("briefing", &Assistant::briefing)
      .op("ShowAssistant", &Assistant::ShowAssistant)
      .op("Skip", &Assistant::Skip)
      .op("onCloseTap", &Assistant::onCloseTap)
      .op("showPanel", &Assistant::showPanel)
      .op("hidePanel", &Assistant::hidePanel)
      .op("OnStop", &Assistant::OnStop)
      .op("OnMoveStart", &Assistant::OnMoveStart)
      .op("bindEvent", &Assistant::bindEvent)
      .op("DisablePlayer", &Assistant::DisablePlayer);
}

// A non-empty briefing replaces the text looked up from CurrEP and the current level.
std::string Assistant::currentText() const {
  return briefing.empty() ? AssistantText::instruction(Constant::CurrEP, LevelSpawner::currentLevel) : briefing;
}

void Assistant::awake() {
  // The first level after launch, and the first after a level-complete screen, offer no skip.
  if (Constant::Count < 2) {
    show(skipBtn, false);
    ++Constant::Count;
  } else {
    show(skipBtn, true);
  }
  if (timer) timer->setEnabled(false);
  // A static flag keeps its value between scenes; left true, it would make update hand over on the
  // first frame.
  WayPointMovement::getReady = false;
  holdPlay(true);
  invoke("bindEvent", 1);
  startRoutine(showTextTypewriter(), "typewriter");
}

engine::Routine Assistant::showTextTypewriter() {
  // Taken up front, so the typing finishes the same text even if briefing or the level changes
  // meanwhile.
  const std::string text = currentText();
  if (instruction) instruction->text.clear();
  for (char c : text) {
    if (instruction) instruction->text.push_back(c);
    co_await engine::wait(kSecondsPerCharacter);
  }
}

void Assistant::update() {
  if (WayPointMovement::getReady && !startMovement) handOver();
}

void Assistant::handOver() {
  show(pauseObject, true);
  startMovement = true;
  WayPointMovement::getReady = true;
  // Switching the object off also brings onDisable; the rest of this method still runs and
  // releases play.
  gameObject().setActive(false);
  show(joyStick, true);
  holdPlay(false);
}

void Assistant::holdPlay(bool hold) {
  show(joyStick, !hold);
  show(pauseObject, !hold);
  if (engine::SceneObject* hudObject = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = hudObject->getComponent<HUD>()) show(hud->HUDITems, !hold);
  if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
    if (auto* walking = child->getComponent<Controller3DExample>()) walking->movementSpeed = hold ? 0 : kWalkingSpeed;
}

void Assistant::Skip() {
  skipped = true;
  if (!CineCam)
    if (engine::SceneObject* cam = engine().findWithTag(Constant::TAG::CineCam))
      CineCam = cam->getComponent<CameraWayPointMovement>();
  if (CineCam) {
    CineCam->gameObject().setActive(false);
    // The flight is cut short, so its end event is raised here for the listeners that wait on it.
    if (!CineCam->OnCinematicEnd.empty()) CineCam->OnCinematicEnd.raise();
  }
  // update or onCloseTap picks this up and starts play.
  WayPointMovement::getReady = true;
  show(mainCameraObject, true);
}

void Assistant::ShowAssistant() {
  show(Panel, true);
  gameObject().setActive(true);
  show(closeBtn, true);
  // Shows the whole text at once, without the typewriter.
  if (instruction) instruction->text = currentText();
}

void Assistant::onCloseTap() {
  show(Panel, false);
  // The opening flight closes the briefing as it ends: play begins now, as it would on the next
  // frame, since a switched-off assistant sees no more frames.
  if (WayPointMovement::getReady && !startMovement) handOver();
  gameObject().setActive(false);
  Active.raise();
}

void Assistant::showPanel() { show(Panel, true); }
void Assistant::hidePanel() { show(Panel, false); }

void Assistant::OnStop() {
  // Without this, two typewriters would add letters to the same text in turn.
  stopAllRoutines();
  startRoutine(showTextTypewriter(), "typewriter");
}

void Assistant::onDisable() {
  // Keeps later waypoints from restarting the typewriter on a switched-off assistant.
  if (CineCam) CineCam->OnWayPointReached.remove(this, &Assistant::OnStop);
}
