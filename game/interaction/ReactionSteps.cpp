/*
 * Looks up tagged scene objects and the components on them, and passes single requests on to what
 * it finds. The helpers keep no state, so each lookup asks the engine again. An absent object,
 * component or reference makes a helper return null or do nothing, which lets callers hand a
 * lookup's result straight to the next helper.
 */
#include "game/interaction/ReactionSteps.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/SecondaryCam.h"

namespace reaction {

engine::SceneObject* findAdult(engine::Engine& engine) { return engine.findWithTag(Constant::TAG::ENEMY); }

// Takes null so that it can wrap findAdult directly; the result can still be null, also for an
// adult without the component.
WayPointMovement* patrolOf(engine::SceneObject* adult) {
  return adult ? adult->getComponent<WayPointMovement>() : nullptr;
}

HUD* findHud(engine::Engine& engine) {
  engine::SceneObject* o = engine.findWithTag(Constant::TAG::HUD);
  return o ? o->getComponent<HUD>() : nullptr;
}

void setState(engine::SceneObject* adult, Enemy_States state) {
  if (!adult) return;
  if (auto* animation = adult->getComponent<EnemyAnimationController>()) animation->ChnageAnimationState(state);
}

// The animation state is left as it was, so a halted adult needs a separate setState call to
// change its pose.
void setAgentEnabled(engine::SceneObject* adult, bool enabled) {
  if (!adult) return;
  if (auto* agent = adult->getComponent<engine::NavMeshAgent>()) agent->setEnabled(enabled);
}

void resizeSecondaryView(engine::Engine& engine) {
  engine::SceneObject* o = engine.findWithTag("SecondaryCamera");
  if (!o) return;
  if (auto* view = o->getComponent<SecondaryCam>()) view->resize();
}

void play(const engine::Ref<engine::AudioSource>& sound) {
  if (sound) sound->play();
}

void stop(const engine::Ref<engine::AudioSource>& sound) {
  if (sound) sound->stop();
}

void win(const engine::Ref<HUD>& hud) {
  if (hud) hud->ShowLevelWin();
}

}  // namespace reaction
