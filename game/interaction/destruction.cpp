/*
 * Breaks a figure in two separate ways. onCollection swaps the whole model for the broken one and
 * updates the hint, while Crushing, which onCollection does not call, hides the figure, throws its
 * chunks and destroys the owning object through a delayed DestructObject. LevelComplete shows the
 * win apart from both. Object references are checked before use, so an unset one skips its own
 * step.
 */
#include "game/interaction/destruction.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

void destruction::describe(engine::TypeBuilder<destruction>& t) {
  t.base<Interactable>()
      .field("Chunks", &destruction::Chunks)
      .field("HidingObjs", &destruction::HidingObjs)
      .field("Health", &destruction::Health)
      .field("ExplosionForce", &destruction::ExplosionForce)
      .field("ChunksRotation", &destruction::ChunksRotation)
      .field("strength", &destruction::strength)
      .field("BreakByClick", &destruction::BreakByClick)
      .field("DestroyAftertime", &destruction::DestroyAftertime)
      .field("time", &destruction::time)
      .field("FX", &destruction::FX)
      .field("solidClown", &destruction::solidClown)
      .required()
      .field("brokenClown", &destruction::brokenClown)
      .required()
      .field("smashClownSound", &destruction::smashClownSound)
      .field("ladyReact", &destruction::ladyReact)
      .op("onCollection", &destruction::onCollection)
      .op("Crushing", &destruction::Crushing)
      .op("DestructObject", &destruction::DestructObject)
      .op("LevelComplete", &destruction::LevelComplete);
}

void destruction::onCollection() {
  hideUseButton();
  // Hides the button's whole parent group, not just the button.
  if (interactionBtn && interactionBtn->parent()) interactionBtn->parent()->setActive(false);
  if (solidClown) solidClown->setActive(false);
  if (brokenClown) brokenClown->setActive(true);
  if (smashClownSound) smashClownSound->play();
  if (mHint) mHint->UpdateHint();
}

void destruction::Crushing() {
  for (const auto& o : HidingObjs)
    if (o) o->setActive(false);
  if (FX) FX->setActive(true);
  if (auto* own = gameObject().getComponent<engine::AudioSource>()) own->play();
  // The object itself lives on for `time`, so its renderer and collider go off and its body turns
  // kinematic; otherwise it would still be seen and collide among its chunks.
  if (auto* r = gameObject().getComponent<engine::MeshRenderer>()) r->setEnabled(false);
  if (auto* c = gameObject().getComponent<engine::Collider>()) c->setEnabled(false);
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->isKinematic = true;
  // Each spin axis gets its own draw: with ChunksRotation 20 the spin about it lies between -100
  // and 100.
  engine::Random& random = engine().random();
  for (const auto& chunk : Chunks) {
    if (!chunk) continue;
    chunk->setActive(true);
    auto* body = chunk->getComponent<engine::Rigidbody>();
    // A chunk without a rigidbody is shown but gets no push or spin.
    if (!body) continue;
    const engine::Transform& t = chunk->transform();
    // The minus sign pushes a chunk against its own forward axis, so the way the chunks are turned
    // decides how they spread.
    body->addForce(t.forward() * -ExplosionForce);
    // The spin a pair of relative torques would give: about the chunk's forward and right axes.
    body->setAngularVelocity(t.forward() * (-ChunksRotation * random.range(-5.0f, 5.0f)) +
                             t.right() * (-ChunksRotation * random.range(-5.0f, 5.0f)));
  }
  invoke("DestructObject", time);
}

void destruction::DestructObject() { engine().destroy(&gameObject()); }

void destruction::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
