/*
 * Runs the opening in two halves. The start freezes the HUD's controls and sets Mom's agent going,
 * while each update aims the camera rig at her head. An enemy-tagged object entering the volume
 * starts the turn back and schedules the call that restores controls, cameras and hint, then
 * switches this object off.
 */
#include "game/core/Level2PlayerActivate.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/player/MouseLook2.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

void Level2PlayerActivate::describe(engine::TypeBuilder<Level2PlayerActivate>& t) {
  t.field("footsteps", &Level2PlayerActivate::footsteps).op("ActivatePlayer", &Level2PlayerActivate::ActivatePlayer);
}

void Level2PlayerActivate::start() {
  mom = engine().findWithTag("MomHead");
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) hud = o->getComponent<HUD>();
  if (!hud) return;
  // Gathered before the freeze, so that ActivatePlayer knows which cameras besides the main one to
  // switch on again.
  for (engine::Camera* camera : engine().findObjectsOfType<engine::Camera>())
    if (!camera->gameObject().compareTag("MainCamera")) otherCameras_.emplace_back(&camera->gameObject());
  hud->disableCountrols();
  if (hud->HintMod) hud->HintMod->setActive(true);
  if (hud->MomObj)
    if (auto* agent = hud->MomObj->getComponent<engine::NavMeshAgent>()) agent->setEnabled(true);
}

engine::SceneObject* Level2PlayerActivate::view() {
  if (engine::SceneObject* rig = engine().findWithTag(Constant::TAG::PLAYER_CAM)) return rig;
  return hud && hud->playerCam ? &hud->playerCam->gameObject() : nullptr;
}

void Level2PlayerActivate::update() {
  if (!mom) mom = engine().findWithTag("MomHead");
  engine::SceneObject* rig = view();
  if (!mom || !rig) return;
  engine::Transform& cam = rig->transform();
  engine::Vec3 toMom = mom->transform().position() - cam.position();
  // With the rig practically on top of the target there is no direction to look in, so the
  // rotation is left alone.
  if (toMom.length() > 1e-3f) cam.setRotation(engine::Quat::lookRotation(toMom));
}

void Level2PlayerActivate::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  // At the turn's own speed, or faster where it would outlast the wait for the controls: a view
  // still sliding back once the player has the controls would fight their first look around.
  if (engine::SceneObject* rig = view()) {
    // The angle left to straight ahead sets the duration: 36 degrees at 18 a second take 2
    // seconds, while 90 would take 5 and are cut to 3.
    const float degrees = engine::Quat::angle(rig->transform().localRotation(), engine::Quat{});
    engine::tweens(engine()).rotate(*rig, engine::Vec3{0, 0, 0}, std::min(degrees / kTurnBackSpeed, kControlsBackSeconds),
                                    engine::Space::Local);
  }
  // With the volume off, a second enemy entering cannot schedule the return of the controls again.
  if (auto* volume = getComponent<engine::BoxCollider>()) volume->setEnabled(false);
  invoke("ActivatePlayer", kControlsBackSeconds);
}

void Level2PlayerActivate::ActivatePlayer() {
  if (footsteps) footsteps->setActive(true);
  for (auto& camera : otherCameras_)
    if (camera) camera->setActive(true);
  if (hud) {
    if (hud->CNControlCamera) hud->CNControlCamera->setActive(true);
    hud->EnableControls();
  }
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hints = o->getComponent<HintManager>()) hints->UpdateHint();
  // Comes last, since it also ends the updates that aim the view.
  gameObject().setActive(false);
}
