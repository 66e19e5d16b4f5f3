/*
 * Freezes the level while the screen is shown and undoes this on leaving. onEnable collects the
 * music list that OnResumePressed later uses to bring the sound back.
 */
#include "game/core/PauseScreen.h"

#include "game/core/Constant.h"
#include "game/core/OutcomeSounds.h"
#include "game/ui/hud/HintManager.h"

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}
}  // namespace

void PauseScreen::describe(engine::TypeBuilder<PauseScreen>& t) {
  t.field("hintObj", &PauseScreen::hintObj)
      .field("hudItem", &PauseScreen::hudItem)
      .required()
      .field("joystick", &PauseScreen::joystick)
      .required()
      .field("waitBG", &PauseScreen::waitBG)
      .op("OnResumePressed", &PauseScreen::OnResumePressed)
      .op("OnHomePressed", &PauseScreen::OnHomePressed)
      .op("LoadMenu", &PauseScreen::LoadMenu);
}

void PauseScreen::onEnable() {
  BGsound = outcome::backgroundMusic(engine());
  // Muted by volume, not switched off, so the music objects stay active and resuming only has to
  // set the volume to 1.
  outcome::setVolume(BGsound, 0);
  outcome::silenceDangerMusic(engine());
  engine().time().timeScale = 0;
  show(hudItem, false);
}

// Covers every way of switching the screen off, not just the Resume button, so time does not stay
// at 0 behind a closed screen.
void PauseScreen::onDisable() { outcome::restoreTime(engine()); }

void PauseScreen::OnResumePressed() {
  if (engine::SceneObject* hint = engine().findWithTag(Constant::TAG::HINT))
    if (auto* bar = hint->getComponent<HintManager>()) show(bar->Hintbar, true);
  outcome::restoreTime(engine());
  outcome::setVolume(BGsound, 1);
  show(hintObj, true);
  show(joystick, true);
  show(hudItem, true);
  // Comes last because it triggers onDisable, which sets the time scale to 1 a second time without
  // further effect.
  gameObject().setActive(false);
}

void PauseScreen::OnHomePressed() {
  outcome::restoreTime(engine());
  show(waitBG, true);
  // Time is already running again here, and the wait overlay is shown for the two seconds before
  // the load.
  invoke("LoadMenu", 2);
}

void PauseScreen::LoadMenu() { outcome::loadBehind(engine(), waitBG, Constant::SCENE::MAIN_MENU); }
