// The scripted moments of an adult's behaviour placed in particular levels.
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/BossReposition.h"
#include "game/enemy/CallBoss.h"
#include "game/enemy/DisableRandomMovement.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/LookToTarget.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/VandalizeAnimationChange.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"

namespace {

constexpr const char* kRedirectSpotTag = "EnemyRedirectPos";

// Gives null when no object has the tag or it carries no animation controller, so callers must
// test the result.
EnemyAnimationController* mainAdultAnimation(engine::Engine& e) {
  engine::SceneObject* adult = e.findWithTag(Constant::TAG::ENEMY);
  return adult ? adult->getComponent<EnemyAnimationController>() : nullptr;
}

}  // namespace

void AngryAnimation::ChangeAnim() {
  if (EnemyAnimationController* anim = mainAdultAnimation(engine())) anim->ChnageAnimationState(Enemy_States::Attack);
}

void VandalizeAnimationChange::onTriggerEnter(engine::Collider& other) {
  // Acts on the adult that came in, not on one found by tag, so other adults keep their animation.
  if (!other.gameObject().compareTag(Constant::TAG::ENEMY)) return;
  if (auto* anim = other.gameObject().getComponent<EnemyAnimationController>())
    anim->ChnageAnimationState(Enemy_States::IDLE);
}

void RunAway::onEnable() {
  if (snoring) snoring->stop();
  // The call goes by name, so this text has to match the op registered in describe().
  invoke("DialogueCall", DIALOGUE_DELAY);
}

void RunAway::DialogueCall() {
  if (dialogue) dialogue->play();
}

void RunAway::describe(engine::TypeBuilder<RunAway>& t) {
  t.field("dialogue", &RunAway::dialogue).field("snoring", &RunAway::snoring).op("DialogueCall", &RunAway::DialogueCall);
}

engine::Routine CallBoss::FillBar() {
  // STEP is both the fill added and the seconds waited, so an empty bar takes about one second
  // whatever its value: at 0.02, 50 steps of 0.02 s. Without a bar the redirect comes at once.
  while (bar && bar->fillAmount() < 1) {
    bar->setFillAmount(bar->fillAmount() + STEP);
    co_await engine::wait(STEP);
  }
  Redirect();
}

void CallBoss::Redirect() {
  if (engine::SceneObject* hint = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hints = hint->getComponent<HintManager>()) hints->UpdateHint();
  if (redirect) redirect->setActive(true);
  // Comes last because it switches off this component's own object, once the hint and the redirect
  // object are dealt with.
  gameObject().setActive(false);
}

void CallBoss::describe(engine::TypeBuilder<CallBoss>& t) {
  t.field("redirect", &CallBoss::redirect).field("bar", &CallBoss::bar).op("Redirect", &CallBoss::Redirect);
}

void BossReposition::onTriggerEnter(engine::Collider& other) {
  // Nothing happens until workDone is set. It is not cleared here, so each later entry by the
  // child moves the adult to the spot again.
  if (!workDone || !other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  engine::SceneObject* adult = engine().findWithTag(Constant::TAG::ENEMY);
  engine::SceneObject* spot = engine().findWithTag(kRedirectSpotTag);
  if (adult && spot) adult->transform().setPosition(spot->transform().position());
}

void DisableRandomMovement::onEnable() {
  // In other levels the patrol keeps its own setting; in this one it walks its waypoints in order.
  if (Constant::CurrLevel != LEVEL) return;
  if (auto* patrol = getComponent<WayPointMovement>()) patrol->moveRandomInWayPoints = false;
}

void LookToTarget::update() {
  if (!targetToLook) return;
  const engine::Vec3 to = targetToLook->transform().position() - transform().position();
  // A target at the same position gives no direction, so the old rotation is kept. The turn
  // includes tilt up or down, unlike LookInOneDirection.
  if (to.length() > 1e-5f) transform().setRotation(engine::Quat::lookRotation(to));
}

void LookInOneDirection::update() {
  if (!targetToLook) return;
  const engine::Vec3 to = targetToLook->transform().position() - transform().position();
  if (to.length() <= 1e-5f) return;
  // Keeps only the yaw: a target at offset (1, 1, 0) turns the object 90 degrees about y, and the
  // upward tilt is dropped.
  const engine::Vec3 euler = engine::Quat::lookRotation(to).eulerAngles();
  transform().setRotation(engine::Quat::euler(0, euler.y, 0));
}
