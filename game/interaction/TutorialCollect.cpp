#include "game/interaction/TutorialCollect.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/player/Controller3DExample.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

}  // namespace

void TutorialCollect::describe(engine::TypeBuilder<TutorialCollect>& t) {
  t.base<Interactable>()
      .field("isTriggered", &TutorialCollect::isTriggered)
      .field("currentRotation", &TutorialCollect::currentRotation)
      .field("camObj", &TutorialCollect::camObj)
      .field("rotateJoystickTutorial", &TutorialCollect::rotateJoystickTutorial)
      .required()
      .field("particles", &TutorialCollect::particles)
      .op("onCollection", &TutorialCollect::onCollection)
      .op("ValueResetter", &TutorialCollect::ValueResetter);
}

void TutorialCollect::setWalkingSpeed(float speed) {
  if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
    if (auto* walker = child->getComponent<Controller3DExample>()) walker->movementSpeed = speed;
}

void TutorialCollect::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& body = other.gameObject();
  if (!body.compareTag(Constant::TAG::PLAYER_CAM) || isTriggered) return;
  camObj = &body;
  isTriggered = true;
  currentRotation = body.transform().eulerAngles();
  setWalkingSpeed(0);
  engine::Vec3 direction = transform().position() - body.transform().position();
  direction.y = 0;  // the view turns level towards the object, as a child turns its head
  if (direction.length() > 1e-4f) engine::tweens(engine()).rotate(body, engine::Quat::lookRotation(direction), kTurnSeconds);
  startRoutine(OnRotateComplete(&body), "OnRotateComplete");
}

engine::Routine TutorialCollect::OnRotateComplete(engine::Ref<engine::SceneObject> other) {
  co_await engine::wait(kTurnSeconds);
  // Only the tag is asked: leaving during the turn still shows the button at its end.
  if (!other || !other->compareTag(Constant::TAG::PLAYER_CAM)) co_return;
  playerCam = other;
  if (keyTutorialPending()) show(collectCanvas, true);
  showUseButton();
}

void TutorialCollect::onTriggerExit(engine::Collider& other) {
  if (keyTutorialPending()) show(collectCanvas, false);
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) hideUseButton();
}

void TutorialCollect::onCollection() {
  show(particles, false);
  Constant::LogDesignEvent("Tutorial:Step3");
  // The button goes, and this object's listener with it, so a later press elsewhere cannot take
  // it again.
  hideUseButton();
  show(rotateJoystickTutorial, true);
  collectableValue = 1;
  invoke("ValueResetter", 1);
  if (keyTutorialPending()) show(collectCanvas, false);
  // Having picked something up the guided way, the player knows the use button: from now on
  // the prompts stay away and prank spots no longer stop the child.
  PreferenceManager::setKeyTutorialValue(1);
  if (gameManager) gameManager->AddKeyToInventory(ObjectID);
  if (targetBtn) {
    show(targetBtn, true);
    if (imageObj)
      if (auto* g = imageObj->getComponent<engine::Graphic>()) g->color = engine::Color{1, 1, 1, 1};
  }
  if (!startRoutine(CollectObject(mObject), "CollectObject")) endCollection();
  setWalkingSpeed(3);
}
