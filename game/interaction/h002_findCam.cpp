/*
 * Copies the camera's orientation instead of aiming at its position, so the label stays parallel
 * to the screen.
 */
#include "game/interaction/h002_findCam.h"

#include "engine/core/Engine.h"

void h002_findCam::start() { Target = engine().findWithTag("MainCamera"); }

void h002_findCam::update() {
  // Searches again if start() found no camera.
  if (!Target) Target = engine().findWithTag("MainCamera");
  if (!Target) return;
  const engine::Transform& cam = Target->transform();
  transform().setRotation(engine::Quat::lookRotation(cam.forward(), cam.up()));
}
