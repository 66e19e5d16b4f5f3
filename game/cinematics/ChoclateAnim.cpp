/*
 * Plays out on a timer: start hides the HUD and queues the camera and the three bites by name, so
 * the strings given to invoke must match the ops listed in describe. The bites share one helper
 * for the sound and the vanishing pieces, and the last of them removes the component.
 */
#include "game/cinematics/ChoclateAnim.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/cinematics/CutScene.h"

void ChoclateAnim::describe(engine::TypeBuilder<ChoclateAnim>& t) {
  t.field("camOnTime", &ChoclateAnim::camOnTime)
      .field("cam", &ChoclateAnim::cam)
      .field("particles", &ChoclateAnim::particles)
      .field("ChoclateBar1", &ChoclateAnim::ChoclateBar1)
      .field("ChoclateBar2", &ChoclateAnim::ChoclateBar2)
      .field("ChoclateBar3", &ChoclateAnim::ChoclateBar3)
      .field("ChoclateBase1", &ChoclateAnim::ChoclateBase1)
      .field("ChoclateBase2", &ChoclateAnim::ChoclateBase2)
      .op("EnableCam", &ChoclateAnim::EnableCam)
      .op("Bite1", &ChoclateAnim::Bite1)
      .op("Bite2", &ChoclateAnim::Bite2)
      .op("Bite3", &ChoclateAnim::Bite3)
      .op("HideParticle", &ChoclateAnim::HideParticle);
}

// All delays count from the start, not from one another: the bites fall at 2, 4 and 6 seconds,
// whatever camOnTime is.
void ChoclateAnim::start() {
  cutscene::hideHud(engine());
  invoke("EnableCam", camOnTime);
  invoke("Bite1", 2);
  invoke("Bite2", 4);
  invoke("Bite3", 6);
}

void ChoclateAnim::EnableCam() {
  if (cam) cam->setActive(true);
}

// `base` is a pointer so that a bite can pass null for no base; the reference behind it may be
// empty too, hence the two tests.
void ChoclateAnim::bite(engine::Ref<engine::SceneObject>& bar, engine::Ref<engine::SceneObject>* base) {
  if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
  if (bar) bar->setActive(false);
  if (base && *base) (*base)->setActive(false);
}

void ChoclateAnim::Bite1() {
  bite(ChoclateBar1, &ChoclateBase1);
  if (particles) particles->setActive(true);
  invoke("HideParticle", 2);
}

void ChoclateAnim::Bite2() {
  bite(ChoclateBar2, &ChoclateBase2);
  if (particles) particles->setActive(true);
  invoke("HideParticle", 2);
}

// The last bite leaves no base and throws no crumbs (the second bite's settle as it lands); the
// eating is over.
void ChoclateAnim::Bite3() {
  bite(ChoclateBar3, nullptr);
  // The second bite's own hiding call is due at this same moment (4 + 2 = 6 seconds), so the
  // crumbs are put away here directly before the component goes.
  HideParticle();
  engine().destroy(this);
}

void ChoclateAnim::HideParticle() {
  if (particles) particles->setActive(false);
}
