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
  invoke("EnableMom", 0.5f);
  invoke("CloseCin", time);
}

void StartCinematicTime::EnableMom() {
  if (mom) mom->setActive(true);
}

void StartCinematicTime::CloseCin() {
  if (auto* spawner = engine().findObjectOfType<LevelSpawner>()) spawner->EnableMomDad();
  if (HUD* h = cutscene::hud(engine())) {
    h->EnableHint();
    h->EnablePauseBtn();
  }
  engine().destroy(&gameObject());
}
