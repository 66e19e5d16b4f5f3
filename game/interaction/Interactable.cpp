#include "game/interaction/Interactable.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

engine::Button* buttonOf(const engine::Ref<engine::SceneObject>& o) {
  return o ? o->getComponent<engine::Button>() : nullptr;
}

}  // namespace

void Interactable::describe(engine::TypeBuilder<Interactable>& t) {
  t.field("ObjectID", &Interactable::ObjectID)
      .field("waitTimeForLevelComplete", &Interactable::waitTimeForLevelComplete)
      .field("shouldUpdateHint", &Interactable::shouldUpdateHint)
      .field("showLevelComplete", &Interactable::showLevelComplete)
      .field("gameManager", &Interactable::gameManager)
      .field("interactionBtn", &Interactable::interactionBtn)
      .required()
      .field("playerCam", &Interactable::playerCam)
      .field("mObject", &Interactable::mObject)
      .field("collectCanvas", &Interactable::collectCanvas)
      .field("soundObject", &Interactable::soundObject)
      .field("objCol", &Interactable::objCol)
      .field("mHud", &Interactable::mHud)
      .field("mHint", &Interactable::mHint)
      .field("targetBtn", &Interactable::targetBtn)
      .field("HighlightedAnimation", &Interactable::HighlightedAnimation)
      .field("player", &Interactable::player)
      .field("imageObj", &Interactable::imageObj)
      .field("relatedParticle", &Interactable::relatedParticle)
      .field("targetParticle", &Interactable::targetParticle)
      .op("onCollection", &Interactable::onCollection)
      .op("RotateObject", &Interactable::RotateObject);
}

void Interactable::start() {
  collectableValue = 0;
  engine::Engine& e = engine();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HUD)) mHud = o->getComponent<HUD>();
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
  soundObject = e.findObjectOfType<SoundManager>();
  player = e.findWithTag(Constant::TAG::PLAYER_CAM);
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HINT)) mHint = o->getComponent<HintManager>();
}

bool Interactable::keyTutorialPending() { return PreferenceManager::getKeyTutorialValue() == 0; }

// ---------------------------------------------------------------------------------------------
// The use button

void Interactable::showUseButton() {
  // A placement puts the button's panel away with it; without the panel back, the next object's
  // button would show inside a hidden panel and could never be pressed.
  if (interactionBtn && interactionBtn->parent()) interactionBtn->parent()->setActive(true);
  show(interactionBtn, true);
  if (engine::Button* b = buttonOf(interactionBtn)) b->listeners().add(this, &Interactable::onCollection);
}

void Interactable::hideUseButton() {
  show(interactionBtn, false);
  if (engine::Button* b = buttonOf(interactionBtn)) b->listeners().remove(this, &Interactable::onCollection);
}

void Interactable::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  playerCam = &other.gameObject();
  if (keyTutorialPending() && Constant::CurrLevel != 1) show(collectCanvas, true);
  showUseButton();
}

void Interactable::onTriggerExit(engine::Collider& other) {
  if (keyTutorialPending() || Constant::tutorialLevel()) show(collectCanvas, false);
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) hideUseButton();
}

// ---------------------------------------------------------------------------------------------
// Collecting

void Interactable::onCollection() {
  // The press is done with: the button goes, and so does this object's listener on it, so a
  // later press inside another object's volume cannot collect this one again.
  hideUseButton();
  collectableValue = 1;
  if (shouldUpdateHint && mHint) mHint->UpdateHint();
  if (keyTutorialPending()) show(collectCanvas, false);
  if (gameManager) gameManager->AddKeyToInventory(ObjectID);
  if (imageObj)
    if (auto* g = imageObj->getComponent<engine::Graphic>()) g->color = engine::Color{1, 1, 1, 1};
  // Collected through the HUD's collect control, the object has already flown and is gone, and
  // no routine runs on an inactive object: the end steps follow at once, so its win still comes.
  if (!startRoutine(CollectObject(mObject), "CollectObject")) endCollection();
}

engine::Routine Interactable::CollectObject(engine::Ref<engine::SceneObject> collectObj) {
  if (objCol) objCol->setEnabled(false);
  if (!collectObj) co_return;
  engine::Tweens& tw = engine::tweens(engine());
  engine::Vec3 from = collectObj->transform().position();
  engine::Vec3 camera = playerCam ? playerCam->transform().position() : from;
  // The midpoint between the object and the camera, fixed when the flight begins.
  engine::Vec3 target = from + (camera - from) * 0.5f;
  tw.moveY(*collectObj, from.y + 0.5f, 0.5f);
  co_await engine::wait(0.5f);
  if (!collectObj) co_return;
  tw.move(*collectObj, target, 0.5f);
  co_await engine::wait(1);
  if (!collectObj) co_return;
  collectObj->setActive(false);
  endCollection();
}

void Interactable::endCollection() {
  if (Constant::tutorialLevel()) invoke("RotateObject", 1.2f);
  show(relatedParticle, false);
  show(targetParticle, true);
  if (soundObject) soundObject->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
  if (showLevelComplete && mHud) mHud->invoke("ShowLevelWin", waitTimeForLevelComplete);
}

void Interactable::RotateObject() {
  if (!player) return;
  // The yaw is the quaternion's y component taken as degrees, so the view snaps to about -45.
  float qy = player->transform().localRotation().y;
  player->transform().setLocalEulerAngles({0, qy - 45, 0});
}
