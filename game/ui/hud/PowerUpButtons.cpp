/*
 * Runs a button group from the HUD's state: start decides whether the level has it at all, and
 * update then checks for the level's end, the briefing and the nearest adult, in that order.
 */
#include "game/ui/hud/PowerUpButtons.h"

#include <limits>
#include <string_view>

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/enemy/NeighbourController.h"
#include "game/ui/hud/HUD.h"

void PowerUpButtons::describe(engine::TypeBuilder<PowerUpButtons>& t) {
  t.field("hud", &PowerUpButtons::hud)
      .field("content", &PowerUpButtons::content)
      .field("fromLevel", &PowerUpButtons::fromLevel)
      .field("beeperRange", &PowerUpButtons::beeperRange)
      .field("beeperRearm", &PowerUpButtons::beeperRearm)
      .field("watchAdults", &PowerUpButtons::watchAdults);
}

void PowerUpButtons::start() {
  if (!hud)
    if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) hud = o->getComponent<HUD>();
  if (Constant::CurrLevel < fromLevel) gameObject().setActive(false);
}

void PowerUpButtons::update() {
  if (!hud) return;
  if (hud->isLevelWon || std::string_view(hud->outcome()) != "none") {
    gameObject().setActive(false);
    return;
  }
  if (content) {
    const bool briefing = hud->Assistant && hud->Assistant->activeInHierarchy();
    // The states are equal exactly when a switch is due, so setActive is called on a change and
    // not every frame.
    if (content->activeSelf() == briefing) content->setActive(!briefing);
  }
  if (!watchAdults || !hud->player || time().timeScale == 0) return;
  // The nearest adult that is out: the one the buttons act on.
  NeighbourController* adult = hud->pickAdult();
  float distance = adult ? engine::Vec3::distance(adult->transform().position(), hud->player->transform().position())
                         : std::numeric_limits<float>::infinity();
  // Two distances keep the beeper from chattering at the edge. With 8 and 11, an adult at 7 sounds
  // it once, 9 changes nothing, and 12 arms it again, as does having no adult (infinity).
  if (distance < beeperRange && beeperArmed_) {
    beeperArmed_ = false;
    hud->ShowBeeper();
  } else if (distance > beeperRearm) {
    beeperArmed_ = true;
  }
}
