/*
 * Hands one type registry to each game folder's registration function in turn, calls the folders'
 * reset functions for a fresh start, and reads the level's outcome from the HUD.
 */
#include "game/Game.h"

#include "engine/core/Engine.h"

#include "game/ads/AdsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/core/CoreTypes.h"
#include "game/enemy/EnemyTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/menu/MenuTypes.h"

namespace game {

void registerTypes(engine::TypeRegistry& registry) {
  registerCoreTypes(registry);
  registerPlayerTypes(registry);
  ::registerAudioTypes(registry);  // qualified: engine has a function of the same name
  registerAdsTypes(registry);
  registerEnemyTypes(registry);
  registerInteractionTypes(registry);
  registerHudTypes(registry);
  registerCinematicsTypes(registry);
  registerMenuTypes(registry);
}

// The work is delegated folder by folder, so a new static is cleared in its own folder's function
// and not here.
void resetStatics() {
  resetCoreStatics();
  resetPlayerStatics();
  resetAudioStatics();
  resetAdsStatics();
  resetEnemyStatics();
  resetInteractionStatics();
  resetHudStatics();
}

std::string levelOutcome(engine::Engine& engine) {
  HUD* hud = engine.findObjectOfType<HUD>();
  // A scene with no HUD, such as one where no level is played, also answers "none".
  return hud ? hud->outcome() : "none";
}

}  // namespace game
