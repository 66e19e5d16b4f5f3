#include "game/interaction/OpenBox.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/AuthoredTween.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

void OpenBox::describe(engine::TypeBuilder<OpenBox>& t) {
  t.field("Canvas", &OpenBox::Canvas)
      .required()
      .field("Crowbar", &OpenBox::Crowbar)
      .required()
      .field("particle", &OpenBox::particle)
      .op("Open", &OpenBox::Open);
}

namespace {
// The crate's opening: an animator or authored tweens (its lid) left switched off in the scene.
void playKeyFrames(engine::SceneObject& o) {
  if (auto* animation = o.getComponent<engine::Animator>()) animation->setEnabled(true);
  if (auto* tween = o.getComponent<engine::AuthoredTween>()) tween->setEnabled(true);
}
}  // namespace

void OpenBox::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) && Canvas) Canvas->setActive(true);
}

void OpenBox::onTriggerExit(engine::Collider&) {
  if (Canvas) Canvas->setActive(false);
}

void OpenBox::Open() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hint = o->getComponent<HintManager>()) hint->UpdateHint();
  playKeyFrames(gameObject());
  for (engine::SceneObject* part : gameObject().children()) playKeyFrames(*part);
  if (Canvas) Canvas->setActive(false);
  if (auto* volume = gameObject().getComponent<engine::Collider>()) volume->setEnabled(false);
  if (Crowbar) Crowbar->setActive(true);
  if (particle) particle->setActive(false);
}
