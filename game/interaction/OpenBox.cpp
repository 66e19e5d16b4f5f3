/*
 * Ties the prompt's button to Open() only while the child's camera is at the crate. Entering the
 * volume shows the prompt and adds the listener; leaving it or opening the crate undoes both.
 * Open() then switches the volume off, so walking up again has nothing to enter.
 */
#include "game/interaction/OpenBox.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/AuthoredTween.h"
#include "engine/ui/Widgets.h"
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
  // The animation is set up in the scene, so enabling the component is enough to start it; an
  // object with neither component is left alone.
  if (auto* animation = o.getComponent<engine::Animator>()) animation->setEnabled(true);
  if (auto* tween = o.getComponent<engine::AuthoredTween>()) tween->setEnabled(true);
}
}  // namespace

void OpenBox::listen(bool on) {
  if (!Canvas) return;
  // A button on Canvas itself wins over one on its first child; later children are not searched.
  // With no button found, nothing is added or removed.
  auto* button = Canvas->getComponent<engine::Button>();
  if (!button && !Canvas->children().empty()) button = Canvas->children()[0]->getComponent<engine::Button>();
  if (!button) return;
  if (on)
    button->listeners().add(this, &OpenBox::Open);
  else
    button->listeners().remove(this, &OpenBox::Open);
}

void OpenBox::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM) || !Canvas) return;
  // The parent may be switched off as well, and a child of an inactive object would not show.
  if (Canvas->parent()) Canvas->parent()->setActive(true);
  Canvas->setActive(true);
  listen(true);
}

void OpenBox::onTriggerExit(engine::Collider&) {
  if (Canvas) Canvas->setActive(false);
  listen(false);
}

void OpenBox::Open() {
  // The volume goes without an exit: the button is let go of here.
  listen(false);
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HINT))
    if (auto* hint = o->getComponent<HintManager>()) hint->UpdateHint();
  playKeyFrames(gameObject());
  // The lid may be a part of its own, so the direct children are tried after the crate itself;
  // deeper parts are not.
  for (engine::SceneObject* part : gameObject().children()) playKeyFrames(*part);
  if (Canvas) Canvas->setActive(false);
  if (auto* volume = gameObject().getComponent<engine::Collider>()) volume->setEnabled(false);
  if (Crowbar) Crowbar->setActive(true);
  if (particle) particle->setActive(false);
}
