// The HUD's part in the lessons: the overlays that teach looking, walking and hiding (the radar,
// map, run and stun-gun lessons come with the power-ups). The tutorial volumes along the way and
// the hide logic call these; the overlays' own controls close the ones that stop game time.
#include <utility>

#include "game/core/Constant.h"
#include "game/player/Controller3DExample.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/TutorialSteps.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& o, bool visible) {
  if (o) o->setActive(visible);
}

}  // namespace

void HUD::describeTutorial(engine::TypeBuilder<HUD>& t) {
  t.field("hideTutorial", &HUD::hideTutorial)
      .field("tutorialHideButton", &HUD::tutorialHideButton)
      .field("RotateTutorialScreen", &HUD::RotateTutorialScreen)
      .field("joyStickControl", &HUD::joyStickControl)
      .field("forwardJoystickTutorial", &HUD::forwardJoystickTutorial)
      .field("backwardJoystickControl", &HUD::backwardJoystickControl)
      .op("ShowTutorialPanel", &HUD::ShowTutorialPanel)
      .op("CloseTutorialPanel", &HUD::CloseTutorialPanel)
      .op("EnableHideTutorialPanel", &HUD::EnableHideTutorialPanel)
      .op("DisableHideTutorialPanelUpdated", &HUD::DisableHideTutorialPanelUpdated)
      .op("DisableHideTutorialPanel", &HUD::DisableHideTutorialPanel)
      .op("ShowTutorialHideButton", &HUD::ShowTutorialHideButton)
      .op("ShowRotateTutorialScreen", &HUD::ShowRotateTutorialScreen)
      .op("HideRotateTutorialScreen", &HUD::HideRotateTutorialScreen)
      .op("ShowForwardTutorialScreen", &HUD::ShowForwardTutorialScreen)
      .op("HideForwardTutorialScreen", &HUD::HideForwardTutorialScreen)
      .op("ShowBackwardTutorial", &HUD::ShowBackwardTutorial)
      .op("HideBackwardTutorial", &HUD::HideBackwardTutorial)
      .op("HideRunTutorial", &HUD::HideRunTutorial)
      .op("Value", &HUD::Value)
      .check(&HUD::checkTutorial);
}

// A HUD teaches with all of its overlays or with none: one left empty among the others would
// make its lesson silently do nothing.
void HUD::checkTutorial(const HUD& hud, std::vector<std::string>& problems) {
  const std::pair<const char*, const engine::Ref<engine::SceneObject>*> overlays[] = {
      {"TutorialPanel", &hud.TutorialPanel},
      {"hideTutorial", &hud.hideTutorial},
      {"tutorialHideButton", &hud.tutorialHideButton},
      {"RotateTutorialScreen", &hud.RotateTutorialScreen},
      {"joyStickControl", &hud.joyStickControl},
      {"forwardJoystickTutorial", &hud.forwardJoystickTutorial},
      {"backwardJoystickControl", &hud.backwardJoystickControl}};
  int set = 0;
  for (const auto& [name, ref] : overlays) set += bool(*ref);
  if (set == 0) return;
  for (const auto& [name, ref] : overlays)
    if (!*ref) problems.push_back(std::string("tutorial overlay \"") + name + "\" is empty while the others are set");
}

// ---------------------------------------------------------------------------------------------
// Panels that stop time

void HUD::ShowTutorialPanel() {
  engine().time().timeScale = 0;
  show(TutorialPanel, true);
}

void HUD::CloseTutorialPanel() {
  engine().time().timeScale = 1;
  show(TutorialPanel, false);
}

void HUD::EnableHideTutorialPanel() {
  engine().time().timeScale = 0;
  show(hideTutorial, true);
}

void HUD::DisableHideTutorialPanelUpdated() { show(hideTutorial, false); }

// The hide lesson's own button: time goes on, and the button comes back 3 s later (for coming
// out again); each press has its own delay.
void HUD::DisableHideTutorialPanel() {
  engine().time().timeScale = 1;
  show(tutorialHideButton, false);
  invoke("ShowTutorialHideButton", 3);
}

void HUD::ShowTutorialHideButton() { show(tutorialHideButton, true); }


// ---------------------------------------------------------------------------------------------
// Overlays that leave time running

void HUD::ShowRotateTutorialScreen() {
  tutorial::setWalkingSpeed(engine(), 0);
  show(RotateTutorialScreen, true);
  show(joyStickControl, false);
}

void HUD::HideRotateTutorialScreen() {
  tutorial::setWalkingSpeed(engine(), 3);
  show(RotateTutorialScreen, false);
  show(joyStickControl, true);
  tutorial::advanceHint(engine());
}

void HUD::ShowForwardTutorialScreen() { show(forwardJoystickTutorial, true); }
void HUD::HideForwardTutorialScreen() { show(forwardJoystickTutorial, false); }
void HUD::ShowBackwardTutorial() { show(backwardJoystickControl, true); }
void HUD::HideBackwardTutorial() { show(backwardJoystickControl, false); }
void HUD::HideRunTutorial() { show(RunTutorial, false); }
void HUD::Value() { show(joyStickControl, false); }
