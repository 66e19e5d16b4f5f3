#include "game/cinematics/StartCinematicTime.h"

#include "engine/core/Engine.h"
#include "game/cinematics/CutScene.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/ui/hud/HUD.h"

void StartCinematicTime::describe(engine::TypeBuilder<StartCinematicTime>& t) {
  t.field("time", &StartCinematicTime::time)
      .field("enenmies", &StartCinematicTime::enenmies)
      .field("mom", &StartCinematicTime::mom)
      .required()
      .op("EnableMom", &StartCinematicTime::EnableMom)
      .op("CloseCin", &StartCinematicTime::CloseCin);
}

void StartCinematicTime::start() {
  enenmies.clear();
  for (engine::SceneObject* adult : engine().findAllWithTag(Constant::TAG::ENEMY)) {
    enenmies.emplace_back(adult);
    adult->setActive(false);
  }
  cutscene::hideHud(engine());
  // The child watches: held where it stands, as during the opening flight.
  if (HUD* h = cutscene::hud(engine())) h->PlayerMovementZeroSpeed();
  invoke("EnableMom", 0.5f);
  invoke("CloseCin", time);
}

void StartCinematicTime::EnableMom() {
  if (mom) mom->setActive(true);
}

void StartCinematicTime::CloseCin() {
  if (auto* spawner = engine().findObjectOfType<LevelSpawner>()) spawner->EnableMomDad();
  // Play begins here, so the controls hidden at the start come back with the hint bar and the pause
  // button, and the child may move again.
  if (HUD* h = cutscene::hud(engine())) {
    h->EnableHudElements();
    h->EnableHint();
    h->EnablePauseBtn();
    h->PlayerMovementSpeedRegain();
  }
  engine().destroy(&gameObject());
}
