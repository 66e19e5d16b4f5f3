/*
 * Hides the HUD at the start and switches the camera on a second later through the queued
 * EnableCam.
 */
#include "game/cinematics/Cinematic.h"

#include "game/cinematics/CutScene.h"

void Cinematic::describe(engine::TypeBuilder<Cinematic>& t) {
  t.field("cam", &Cinematic::cam).required().op("EnableCam", &Cinematic::EnableCam);
}

void Cinematic::start() {
  cutscene::hideHud(engine());
  invoke("EnableCam", 1);
}

void Cinematic::EnableCam() {
  if (cam) cam->setActive(true);
}
