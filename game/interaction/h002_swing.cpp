/*
 * Turns the object one way until its rotation passes a limit, then flips `button` and turns it
 * back.
 */
#include "game/interaction/h002_swing.h"

#include "engine/core/Engine.h"

void h002_swing::describe(engine::TypeBuilder<h002_swing>& t) {
  t.field("rSpeed", &h002_swing::rSpeed).field("r", &h002_swing::r);
}

void h002_swing::start() {
  feu = eu.z;
  button = 1;
}

void h002_swing::update() {
  r = rSpeed * time().deltaTime + 1;
  engine::Transform& tr = transform();
  float z = tr.rotation().z;
  // z is a quaternion component, not degrees: for a turn about z alone, 0.25 is about 29 degrees
  // and -0.2 about -23.
  if (z < feu && button == 1) {
    tr.rotate({0, 0, r});
    if (tr.rotation().z > 0.25f) button = 0;
  } else if (z > -feu && button == 0) {
    tr.rotate({0, 0, -r});
    if (tr.rotation().z < -0.2f) button = 1;
  }
}
